/*
 * Animates one cup through a swap as a small state machine run from Update. IniciarMovimiento
 * stores the target column and side, then Cambiar leads Mover through inicial, central and final
 * back to reposo. The speed and the pause are read live from the controller, whose count of moving
 * cups is lowered by VasoEnDestino once the cup has arrived and the pause has passed.
 */
#include "games/puzzles/024_Vasos/Vaso.h"

#include <algorithm>
#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/puzzles/024_Vasos/G024_Vasos.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace G024_Vaso {

void Vaso::Awake() {
    if (engine::Transform* bola = transform().GetChild(0)) sprPelota = bola->gameObject().GetComponent<engine::SpriteRenderer>();
}

// Rounded, not truncated, so a cup at x = 2.9999 still takes column 3.
void Vaso::Start() { origen = int(std::lround(transform().position().x)); }

void Vaso::EstablecerPlayerPelota(int player) {
    playerPelota = player < 0 ? -1 : player;
    if (engine::SpriteRenderer* bola = sprPelota.Get())
        bola->color = player < 0 ? engine::Color::white() : Comun::Globales().ColorJugador(player);
}

void Vaso::IniciarMovimiento(int nuevoDestino, float nuevoSigno) {
    destino = nuevoDestino;
    signo = nuevoSigno;
    Cambiar(EstadoVaso::inicial);
}

// Raising primeraEjecucion makes the next arc set its own starting angle instead of carrying on
// from the last one.
void Vaso::Cambiar(EstadoVaso estado) {
    estadoVaso = estado;
    primeraEjecucion = true;
}

void Vaso::VasoEnDestino() {
    if (G024_Vasos* juego = G024_Vasos::instance.Get()) juego->vasosEnMovimiento = std::max(juego->vasosEnMovimiento - 1, 0);
}

void Vaso::Update() {
    if (estadoVaso != EstadoVaso::reposo) Mover(engine::Time::deltaTime());
}

// Angles are in degrees with x from the sine and y from the cosine. For the same signo, cups going
// right and left take opposite heights: with signo 1, the right-going cup rises to +radio and the
// left-going one drops to -radio.
void Vaso::Mover(float dt) {
    const G024_Vasos* juego = G024_Vasos::instance.Get();
    const float velocidad = juego ? juego->velocidad : 500.f;
    const float r = radio;
    const float o = float(origen), d = float(destino);
    const bool derecha = origen < destino;
    const float sentido = derecha ? 1.f : -1.f;
    engine::Transform& t = transform();
    const auto avanzarAngulo = [&] { anguloActual += velocidad * dt * signo; };

    if (estadoVaso == EstadoVaso::inicial) {
        const float centro = derecha ? o + r : o - r;
        if (primeraEjecucion) {
            anguloActual = derecha ? 270.f : 90.f;
            primeraEjecucion = false;
        }
        const float a = anguloActual * engine::Mathf::Deg2Rad;
        const float x = centro + r * std::sin(a), y = r * std::cos(a);
        // Passing the arc's centre ends the quarter turn. The cup is snapped to exactly one radius
        // up or down, so a long frame cannot leave it off the straight run.
        if ((x - centro) * sentido > 0) {
            t.SetPosition({centro, y > 0 ? r : -r, 0});
            Cambiar(EstadoVaso::central);
        } else {
            t.SetPosition({x, y, 0});
        }
        avanzarAngulo();
        return;
    }
    if (estadoVaso == EstadoVaso::central) {
        // Neighbours have no straight run: the first arc ends where the last one starts.
        const float fin = derecha ? d - r : d + r;
        const engine::Vector3 p = t.position();
        float x = p.x;
        // Turns degrees per second into the arc's linear speed, so the pace stays even: 500 with
        // radius 0.5 gives about 4.36 units per second.
        if ((fin - x) * sentido > 0) x += sentido * velocidad * r * engine::Mathf::PI / 180.f * dt;
        if ((x - fin) * sentido >= 0) {
            t.SetPosition({fin, p.y, 0});
            Cambiar(EstadoVaso::final);
        } else {
            t.SetPosition({x, p.y, 0});
        }
        return;
    }
    if (estadoVaso == EstadoVaso::final) {
        const float centro = derecha ? d - r : d + r;
        if (primeraEjecucion) {
            anguloActual = derecha ? (signo > 0 ? 0.f : 180.f) : (signo > 0 ? 180.f : 0.f);
            primeraEjecucion = false;
        }
        const float a = anguloActual * engine::Mathf::Deg2Rad;
        const float y = r * std::cos(a);
        // The arc is over once y has crossed zero to the other side from where it began.
        const bool llegado = derecha ? ((y < 0 && signo > 0) || (y > 0 && signo < 0)) : ((y > 0 && signo > 0) || (y < 0 && signo < 0));
        if (!llegado) {
            t.SetPosition({centro + r * std::sin(a), y, 0});
        } else {
            t.SetPosition({d, 0, 0});
            // The next swap starts from this column, so it must be updated on arrival.
            origen = destino;
            Cambiar(EstadoVaso::reposo);
            Invoke(&Vaso::VasoEnDestino, std::max(juego ? juego->espaciado : 0.f, 0.f));
        }
        avanzarAngulo();
    }
}

}  // namespace G024_Vaso
