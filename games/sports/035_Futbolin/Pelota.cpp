/*
 * Moves the ball and plays its sounds. Figures call Golpear, the controller calls Sacar, and every
 * physics step caps the resulting speed.
 */
#include "games/sports/035_Futbolin/Pelota.h"


#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N035_Futbolin {

void Pelota::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    const auto fuentes = GetComponents<engine::AudioSource>();
    if (!fuentes.empty()) aSource = fuentes[0];
    if (fuentes.size() > 1) aSourcePared = fuentes[1];
}

void Pelota::FixedUpdate() {
    if (!rb) return;
    // Shortens the velocity but keeps its direction: (6, 8), length 10, becomes (4.2, 5.6).
    rb->SetVelocity(engine::Vec2::ClampMagnitude(rb->velocity(), kVelocidadMaxima));
}

void Pelota::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(kTagCampo) && aSourcePared) aSourcePared->Play();
}

// The impulse adds to the ball's present motion rather than replacing it.
void Pelota::Golpear(engine::Vector2 dir) {
    if (aSource) aSource->Play();
    if (rb) rb->AddForce(dir, engine::ForceMode2D::Impulse);
}

engine::Vector2 Pelota::RotarVector2D(engine::Vector2 v, float angulo) {
    return engine::Vec2::Rotate(v, angulo);
}

// Starting at y -2.85, the ball first runs into the lower wall at -3.3. The speed is not reset
// here, so the ball must already be at rest.
void Pelota::Sacar() {
    // Downward, 5 to 8 degrees either side of straight down.
    const float angulo = engine::Random::Range(0, 2) == 0 ? engine::Random::Range(-98.f, -95.f) : engine::Random::Range(-85.f, -82.f);
    const engine::Vector2 direccion = RotarVector2D({1, 0}, angulo);
    if (rb) {
        rb->SetPosition(kSaque);
        rb->AddForce(direccion * engine::Random::Range(3.f, 5.f));
    }
    // Ends the pause that began with the goal, letting the bots move again.
    if (G035_Futbolin* juego = G035_Futbolin::instance.Get()) juego->balonEnJuego = true;
}

}  // namespace N035_Futbolin
