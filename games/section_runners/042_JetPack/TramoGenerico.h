#pragma once
// An ordinary section of the jet-pack race and its moving parts, set up from the names of their
// objects: rotators turn about their z at the degrees a second their name begins with ("90_Aspa");
// oscillators go back and forth on their local y (or x, for the horizontal group) at a speed drawn
// between two values and between two limits ("1,2,-1.5,1.5_Bloque").
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace N042_JetPack {

class TramoGenerico : public engine::Component {
public:
    engine::Ref<engine::GameObject> giratoriosGO;
    engine::Ref<engine::GameObject> osciladoresGO;
    std::vector<float> velocidadOsciladores;
    // (lower, upper) limits of each oscillator's local position.
    std::vector<engine::Vector2> limiteOsciladores;
    std::vector<int> sentidoOsciladores;
    engine::Ref<engine::GameObject> osciladoresHGO;
    std::vector<float> velocidadOsciladoresH;
    std::vector<engine::Vector2> limiteOsciladoresH;
    std::vector<int> sentidoOsciladoresH;

    void Start() override;
    void Update() override;

    // A rotator's degrees a second from its name; 0 when the name does not begin with a number.
    static float VelocidadGiro(const std::string& nombre);
    // An oscillator's lowest and highest speed and lower and upper limit from its name; a field that
    // is missing or does not read is 0.
    struct Oscilacion {
        float velocidadMinima, velocidadMaxima, limiteInferior, limiteSuperior;
    };
    static Oscilacion LeerOscilador(const std::string& nombre);
    // One step of an oscillator along one axis: the new position, the direction flipped at a limit.
    static float Oscilar(float posicion, float velocidad, engine::Vector2 limites, int& sentido, float dt);

private:
    static void Preparar(const engine::GameObject* grupo, std::vector<float>& velocidades,
                         std::vector<engine::Vector2>& limites, std::vector<int>& sentidos);
};

}  // namespace N042_JetPack
