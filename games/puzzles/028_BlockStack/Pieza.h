#pragma once
// A block of the stacking game: it waits in a slot (a tap turns it 45 degrees), is dragged across the
// waiting line to the launch line, moved up and down there and let go; it then falls along the
// sideways gravity and either settles on the stack (still, past the launch line, 2 s after its first
// contact) or is lost past the table's edge.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
}  // namespace engine

namespace N028_BlockStack {

class Pieza : public engine::Component {
public:
    enum class EstadoPieza { espera = 0, seleccionada = 1, descendiendo = 2, colocada = 3 };
    // A piece at rest short of the launch line this long counts as lost (it could never settle).
    static constexpr float kTiempoParadaCorta = 3;

    EstadoPieza estadoPieza = EstadoPieza::espera;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector2 distancia{0, 0};
    bool seleccionado = false;
    int huecoEsperando = 0;
    float velocidad = 4;
    float timerContacto = 0;
    float cantidadTimerContacto = 2;
    bool puedoEncajar = false;
    // The loss was reported (once only).
    bool perdida = false;
    // Game time since when it has stood still short of the launch line; < 0 while it moves.
    float paradaDesde = -1;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The smallest z of all pieces and 0 (drawn in front).
    float BuscarZMaxima() const;
    // The touch handling by phase, at a world point.
    void Empezar(engine::Vector2 mundo);
    void Mover(engine::Vector2 mundo);
    void Soltar(engine::Vector2 mundo);
};

}  // namespace N028_BlockStack
