#pragma once
// Moves the parts of one course section: rotators, logs, barriers, poles, moving floors, oscillators
// and a ball launcher, each group under its own parent, most of them set up from their object names.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N039_FallChicos {

class TramoGenerico : public engine::Component {
public:
    // Logs travel between these world heights.
    static constexpr float kLimiteTroncos = 3.f;
    static constexpr float kIntervaloPelotas = 0.5f;

    engine::Ref<engine::GameObject> giratoriosGO;
    engine::Ref<engine::GameObject> troncosGO;
    std::vector<int> sentidoTroncos;
    std::vector<float> velocidadTroncos;
    engine::Ref<engine::GameObject> barrerasGO;
    std::vector<engine::Ref<engine::Collider2D>> barrerasColliders;
    std::vector<engine::Ref<engine::SpriteRenderer>> barrerasSprite;
    std::vector<float> tiempoCambio;
    std::vector<float> frecuenciaCambio;
    // Every off phase after the first lasts this long.
    const float tiempoBajada = 5.f;
    engine::Ref<engine::GameObject> palosGO;
    engine::Ref<engine::GameObject> suelosDinamicoGO;
    engine::Ref<engine::GameObject> osciladoresGO;
    std::vector<float> velocidadOsciladores;
    // Per oscillator: lower and upper limit of its world y.
    std::vector<engine::Vector2> limiteOsciladores;
    std::vector<int> sentidoOsciladores;
    // The ball launcher; its children are the balls.
    engine::Ref<engine::GameObject> pelotasGO;
    float pelotasInicio = 0;
    float pelotasFin = 0;
    float temporizadorPelotas = 0;

    // Sets every group up as the section is made.
    void Awake() override;
    // Moves the parts while the race runs.
    void Update() override;

    // The text fields of a name: the piece before the first underscore split at commas.
    static std::vector<std::string> CamposTexto(const std::string& nombre);
    // A rotator's speed: the whole piece before the first underscore as one number, 0 when it does not read.
    static float VelocidadGiratorio(const std::string& nombre);

private:
    void PrepararTroncos();
    void PrepararBarreras();
    void PrepararPalos();
    void PrepararSuelosDinamicos();
    void PrepararOsciladores();
    void PrepararPelotas();
    void MoverGiratorios(float dt);
    void MoverTroncos(float dt);
    void CambiarBarreras(float ahora);
    void MoverOsciladores(float dt);
    void LanzarPelotas(float ahora);
};

}  // namespace N039_FallChicos
