/*
 * Runs a free flight with nothing to win: it sizes the per-seat lists, gives each plane its start
 * and looks planes up by seat. AlDespertar has to size the lists before PrepararJugador stores a
 * plane in its slot. From then on the flying is done by PlayerAvion, which reads the shared
 * instance, the button state and the two edges in its physics step.
 */
#include "games/shooters/022_Aviones/G022_Aviones.h"

#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "games/shooters/022_Aviones/PlayerAvion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N022_Aviones {

namespace {
// The speed a plane starts with, along its nose (rightwards).
constexpr float kVelocidadSalida = 3;
}  // namespace

const Comun::FichaJuego& G022_Aviones::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        // No score and no end: nothing is ranked, and there is no continue to offer.
        .continuable = false,
        .finConQuedan = -1,
    };
    return ficha;
}

void G022_Aviones::AlDespertar() {
    // Planes fly through each other; they meet only the ground and the ceiling.
    GuardarCapas();
    engine::Physics2D::IgnoreLayerCollision(kCapaAviones, kCapaAviones);
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    arrayPuntos.assign(size_t(Total()), 0);
    arrayJugadores.assign(size_t(Total()), nullptr);
}

engine::Vector2 G022_Aviones::PosicionSalida(int n, int total) {
    // Each plane takes the middle of its slice of a 12-unit strip. With six planes a slice is 2
    // wide, so seat 0 starts at -6 + 12 * 0.5 / 6 = -5 and seat 5 at 5; a total of zero counts as
    // one to avoid dividing by it.
    const float ancho = 12;
    const float x = -ancho / 2 + ancho * (float(n) + 0.5f) / float(total > 0 ? total : 1);
    return {x, n % 2 ? 0.f : 1.5f};
}

void G022_Aviones::PrepararJugador(int n, engine::GameObject& go) {
    auto* avion = go.GetComponent<PlayerAvion>();
    if (!avion) return;
    avion->numPlayer = n;
    avion->bot = !EsHumano(n);
    arrayJugadores[size_t(n)] = avion;
    const engine::Vector2 p = PosicionSalida(n, Total());
    go.transform().SetPosition({p.x, p.y, 0});
    if (engine::Rigidbody2D* rb = go.GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({kVelocidadSalida, 0});
}

PlayerAvion* G022_Aviones::Avion(int n) const {
    // The range test lets callers pass any seat number, negative ones included.
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G022_Aviones::AlEmpezar() {
    if (controlBotones) controlBotones->gameObject().SetActive(true);
    if (marcadores) {
        marcadores->gameObject().SetActive(true);
        marcadores->PosicionarMarcadores(140, 30);
    }
    for (int n = 0; n < plazas().humanos; ++n) FijarPuntos(n, 0);
}

}  // namespace N022_Aviones
