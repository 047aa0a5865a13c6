/*
 * Runs the rock-dodging match: it sets the figures on a ring, launches rocks at shrinking
 * intervals and settles each death. ActualizarJuego launches a rock once its time has come, while
 * FixedUpdate passes people's sticks to their figures; bots steer themselves in Jugador. A death
 * arrives through Morir, which notes whether a person died before the seat is eliminated, and
 * DebeTerminar relies on that note.
 */
#include "games/arena/010_Rocas/G010_Rocas.h"

#include <algorithm>
#include <cmath>

#include "games/arena/010_Rocas/Jugador.h"
#include "games/arena/010_Rocas/PuntoEnCirculo.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N010_Rocas {

const Comun::FichaJuego& G010_Rocas::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::Eliminacion,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = false,
        .puntuacionEliminado = -1,
        .continuable = false,
        .finConQuedan = 1,
    };
    return ficha;
}

void G010_Rocas::PrepararJugador(int n, engine::GameObject& go) {
    if (auto* jugador = go.GetComponent<N010_Rocas::Jugador>()) {
        jugador->player = n;
        // Has to be set before Jugador::Start, which chooses force and top speed by it.
        jugador->bot = !EsHumano(n);
    }
}

void G010_Rocas::AlEmpezar() {
    const int n = Total();
    for (int k = 0; k < n; ++k) {
        // The survivor is written with -1 as well.
        FijarPuntos(k, -1);
        engine::GameObject* go = Jugador(k);
        if (!go) continue;
        // On the starting ring, looking away from the centre.
        const engine::Vector3 p = PosicionAnillo(k, n, kRadioSalida);
        go->transform().SetPosition(p);
        // The position itself is the outward direction: a figure at (0, 2) is turned to 90
        // degrees.
        go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(p.y, p.x)));
    }
    // Gives the players two seconds before the first rock.
    proximoObstaculo = engine::Time::time() + 2.f;
    contadorTiempo = 0;
}

void G010_Rocas::ActualizarJuego() { SpawnObstaculo(); }

void G010_Rocas::SpawnObstaculo() {
    if (!(engine::Time::time() > proximoObstaculo) || !plantillaObstaculo) return;
    // A point at the exact centre has no direction, so it is drawn again. Any other is stretched
    // to the launch ring: (0.3, 0.4) becomes (4.2, 5.6), at distance 7.
    engine::Vector2 punto = PuntoEnCirculo();
    while (punto.x == 0.f && punto.y == 0.f) punto = PuntoEnCirculo();
    const engine::Vector2 donde = engine::Vec2::Normalized(punto) * kRadioLanzamiento;
    engine::GameObject* roca =
        engine::Instantiate(*plantillaObstaculo, {donde.x, donde.y, 0}, engine::Quat::identity(), nullptr);
    // The flag keeps the rock's world position when it gets its parent.
    if (obstaculosGO) roca->transform().SetParent(&obstaculosGO->transform(), true);
    contadorTiempo += engine::Time::deltaTime();
    // With contadorTiempo at 0 the wait is between 1 and 2.2 seconds, at 10 between 0.8 and 2. The
    // clamp below keeps it from falling under 0.1.
    const float desde = 1.f - 0.02f * contadorTiempo, hasta = 2.2f - 0.02f * contadorTiempo;
    proximoObstaculo = engine::Time::time() + engine::Mathf::Clamp(engine::Random::Range(desde, hasta), 0.1f, 20.f);
}

void G010_Rocas::FixedUpdate() {
    if (!jugando) return;
    // A person's stick acts in the physics step too.
    for (int n = 0; n < Total(); ++n) {
        if (!EsHumano(n) || !EnJuego(n)) continue;
        if (auto* figura = JugadorComo<N010_Rocas::Jugador>(n)) figura->Moverse(Direccion(n));
    }
}

int G010_Rocas::HumanosVivos() const {
    int vivos = 0;
    for (int n = 0; n < Total(); ++n)
        if (EsHumano(n) && EnJuego(n)) vivos++;
    return vivos;
}

void G010_Rocas::Morir(int player) {
    // Stored before Eliminar, so that an end check made from there judges this death and not the
    // previous one.
    muertoEsHumano_ = EsHumano(player);
    Eliminar(player);
}

// A bot's death does not end the match by this rule. With two people playing, the first of them to
// die leaves one and ends it, however many bots remain.
bool G010_Rocas::DebeTerminar() const { return muertoEsHumano_ && HumanosVivos() < 2; }

}  // namespace N010_Rocas
