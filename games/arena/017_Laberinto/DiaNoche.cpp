/*
 * Places a pickup on a random cell and, when a racer touches it, turns the night cover to the
 * opposite of the game's normal state for a while. The touch hides the pickup and schedules
 * EncenderApagar, which restores the cover and places the pickup again. The game's juegoDia stays
 * unchanged throughout, so it tells both what to swap to and what to return to.
 */
#include "games/arena/017_Laberinto/DiaNoche.h"

#include <cmath>

#include "games/arena/017_Laberinto/G017_Laberinto.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N017_Laberinto {

namespace {
void Mostrar(engine::Component& c, bool visible) {
    if (auto* col = c.GetComponent<engine::Collider2D>()) col->SetEnabled(visible);
    if (auto* dibujo = c.GetComponent<engine::SpriteRenderer>()) dibujo->SetEnabled(visible);
}
}  // namespace

void DiaNoche::Start() {
    const G017_Laberinto* juego = G017_Laberinto::instance.Get();
    if (auto* dibujo = GetComponent<engine::SpriteRenderer>()) dibujo->sprite = sprites[juego && juego->juegoDia ? 1 : 0];
    ColocarDiaNoche();
}

void DiaNoche::ColocarDiaNoche() {
    const G017_Laberinto* juego = G017_Laberinto::instance.Get();
    const int c = juego ? juego->cols / 2 : 0, r = juego ? juego->rows / 2 : 0;
    // With 16 columns cx is 7.9, so the floor gives -8 to 7 and x lands on a cell centre from -7.5
    // to 7.5.
    const float cx = float(c) - 0.1f;
    const float x = std::floor(engine::Random::Range(-cx, cx)) + 0.5f;
    const float y = std::floor(engine::Random::Range(-float(r), float(r))) + 0.5f;
    transform().SetPosition({x, y, 0});
    Mostrar(*this, true);
}

// The collider's state doubles as the record of whether the pickup is out, since Mostrar switches
// it together with the picture.
bool DiaNoche::Colocado() const {
    const auto* col = GetComponent<engine::Collider2D>();
    return col && col->enabled();
}

void DiaNoche::OnTriggerEnter2D(engine::Collider2D& otro) {
    G017_Laberinto* juego = G017_Laberinto::instance.Get();
    if (!juego || !juego->jugando || !otro.gameObject().CompareTag(G017_Laberinto::kTagJugador)) return;
    if (juego->mantoNocheGO) juego->mantoNocheGO->SetActive(juego->juegoDia);
    Invoke(&DiaNoche::EncenderApagar, juego->juegoDia ? 10.f : 1.f);
    // With the collider off, no second touch can start another swap before EncenderApagar has run.
    Mostrar(*this, false);
}

void DiaNoche::EncenderApagar() {
    if (G017_Laberinto* juego = G017_Laberinto::instance.Get()) juego->MantoSegunJuego();
    ColocarDiaNoche();
}

}  // namespace N017_Laberinto
