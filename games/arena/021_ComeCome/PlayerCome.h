#pragma once
// One player of the fruit chase, a person's or a bot's: it runs straight ahead while its button is
// held (a bot: while it faces the nearest fruit) and spins on the spot otherwise, each release reversing
// the spin; the field wraps at its edges. Bombs slow it for 10 s, boosts speed it up for 12 s.
#include "games/common/DireccionUnBoton.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
}

namespace N021_ComeCome {

enum class EstadoJugador { normal = 0, despacio = 1, rapido = 2 };

class PlayerCome : public engine::Component {
public:
    // A bot turns no further once its target lies within this many degrees of its facing.
    static constexpr float kAnguloObjetivo = 5;

    EstadoJugador estadoJugador = EstadoJugador::normal;
    float velocidad = 2.5f;
    float velocidadActual = 2.5f;
    float velocidadGiro = 240;
    float velocidadGiroActual = 240;
    // The spin sense (+1 counter-clockwise); each release turns it round.
    Comun::DireccionUnBoton giro{1};
    bool avanzando = false;
    float tiempoDespacio = 10;
    float tiempoRapido = 12;
    float temporizadorRapido = 0;
    float temporizadorDespacio = 0;
    // A bot's seat (its speeds follow the Single level); set by the controller.
    bool bot = false;
    int numPlayer = 0;
    engine::Ref<engine::AudioSource> audioSource;
    float accurateBordes = 0.25f;
    engine::Vector2 IA_objetivo{0, 0};
    // Shown while slowed, and while fast; set by the scene.
    engine::Ref<engine::GameObject> indicadorDespacio;
    engine::Ref<engine::GameObject> indicadorRapido;

    float sentido() const { return giro.direccion(); }
    engine::Vector2 Frente() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CambiarEstadoJugador(EstadoJugador estado);
    void Comer();
    void Girar();
    void Avanzar();

private:
    void UpdateBot();
};

}  // namespace N021_ComeCome
