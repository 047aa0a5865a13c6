/*
 * Runs a tap race to the left. Colocar derives the finish line and the runners' column from the
 * view's edges, then ActualizarJuego turns each fresh press into one step. The first runner past
 * the line triggers FinJuego, which scores the field by x and ends the game. The flags in avances
 * carry the buttons' state between frames, so AlEmpezar sizes them before the first update.
 */
#include "games/sports/001_Carrera/G001_Carrera.h"

#include <string>

#include "framework/controls/ControlBotones.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace N001_Carrera {

const Comun::FichaJuego& G001_Carrera::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots: no free places for them.
        .plazas = {.plazasDevice = 0},
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        .continuable = false,
        .conBot = false,
        .finConQuedan = -1,
    };
    return ficha;
}

void G001_Carrera::AlDespertar() { audioS = GetComponent<engine::AudioSource>(); }

void G001_Carrera::PrepararJugador(int n, engine::GameObject& go) {
    go.name = std::to_string(n) + "_Jugador";
    // Stacked a unit apart from where the clone stands.
    go.transform().Translate({0, float(n), 0}, engine::Space::World);
}

float G001_Carrera::X(int n) const {
    const engine::GameObject* go = Jugador(n);
    return go ? go->transform().position().x : 0.f;
}

void G001_Carrera::AlEmpezar() {
    avances.assign(size_t(Total()), false);
    Colocar();
}

void G001_Carrera::Colocar() {
    const Comun::BordesVista bordes = Bordes();
    bordeIzquierdo = bordes.izquierdo;
    bordeDerecho = bordes.derecho;
    meta = bordeIzquierdo + kMargenMeta;
    if (metaGO) metaGO->transform().SetPosition({meta, 0, 0});
    if (!jugadoresGO || Total() == 0) return;
    const engine::GameObject* primero = Jugador(0);
    const engine::GameObject* ultimo = Jugador(Total() - 1);
    const float alto = primero && ultimo ? ultimo->transform().position().y - primero->transform().position().y : 0.f;
    jugadoresGO->transform().Translate({bordeDerecho, -alto / 2, 0}, engine::Space::World);
    // An odd column centres on whole numbers: three runners at 0, 1, 2 have moved to -1, 0, 1. The
    // extra half unit puts them at -0.5, 0.5, 1.5, the half-unit lane centres that an even count
    // already meets.
    if (Total() % 2 == 1) jugadoresGO->transform().Translate({0, 0.5f, 0}, engine::Space::World);
}

void G001_Carrera::ActualizarJuego() {
    for (int n = 0; n < Total(); ++n) {
        if (!Pulsado(n)) {
            avances[size_t(n)] = false;
            continue;
        }
        if (avances[size_t(n)]) continue;
        avances[size_t(n)] = true;
        engine::GameObject* corredor = Jugador(n);
        if (!corredor) continue;
        corredor->transform().Translate({-kPaso, 0, 0}, engine::Space::World);
        // The test is strict, so a runner exactly on the line has not finished. Runners step in
        // index order, and those after the winner get no step this frame.
        if (meta > X(n)) {
            FinJuego();
            return;
        }
    }
}

void G001_Carrera::FinJuego() {
    if (terminado()) return;
    engine::Log::Message("Fin Juego");
    if (audioS) audioS->Play();
    if (controlBotones) controlBotones->DesactivarBotones();
    // Further left is a smaller x, so the lowest-first ranking can use the position itself: -4.2
    // beats -3.9.
    for (int n = 0; n < Total(); ++n) FijarPuntos(n, X(n));
    Terminar();
}

}  // namespace N001_Carrera
