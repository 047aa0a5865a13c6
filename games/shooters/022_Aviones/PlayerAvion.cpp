#include "games/shooters/022_Aviones/PlayerAvion.h"

#include "games/shooters/022_Aviones/G022_Aviones.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace N022_Aviones {

void PlayerAvion::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void PlayerAvion::FixedUpdate() {
    const G022_Aviones* juego = G022_Aviones::instance.Get();
    if (!juego || !juego->jugando || !rb) return;
    // A bot's seat, or a person's seat handed to the bot, never presses.
    Volar(juego->Pulsado(numPlayer));
    LimitarVelocidad();
    Envolver();
}

void PlayerAvion::Volar(bool pulsado) {
    engine::Transform& t = transform();
    const engine::Vector3 r3 = t.right();
    const engine::Vector3 u3 = t.up();
    const engine::Vector2 r{r3.x, r3.y};
    const engine::Vector2 u{u3.x, u3.y};
    const bool haciaDerecha = r.x > 0;
    if (pulsado) {
        // The lift always points up the screen and the nose always rises, whichever way the plane flies.
        rb->AddForce(r * kEmpuje + u * (haciaDerecha ? kSustentacion : -kSustentacion));
        t.Rotate({0, 0, haciaDerecha ? kGiroPulsado : -kGiroPulsado}, engine::Space::World);
        return;
    }
    const engine::Vector2 v = rb->velocity();
    if (engine::Vec2::Magnitude(v) <= kVelocidadMinimaGiro) return;
    // The nose follows the climb or the fall.
    const float giro = kGiroCaida * v.y;
    t.Rotate({0, 0, haciaDerecha ? giro : -giro}, engine::Space::World);
}

void PlayerAvion::LimitarVelocidad() {
    const engine::Vector2 v = rb->velocity();
    const float rapidez = engine::Vec2::Magnitude(v);
    if (rapidez > velocidad) rb->SetVelocity(v * (velocidad / rapidez));
}

void PlayerAvion::Envolver() {
    const G022_Aviones& juego = *G022_Aviones::instance;
    const engine::Vector3 p = transform().position();
    const float vx = rb->velocity().x;
    // Mirrored to the same distance from x = 0 on the other side, which may lie beyond that edge too:
    // only a plane moving outward is mirrored, so it never flips back and forth between the edges.
    const bool saleDerecha = p.x > juego.bordeDerecho && vx > 0;
    const bool saleIzquierda = p.x < juego.bordeIzquierdo && vx < 0;
    if (!saleDerecha && !saleIzquierda) return;
    transform().SetPosition({-p.x, p.y, 0});
}

}  // namespace N022_Aviones
