#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"

#include <cmath>

#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/043_DueloNaves/Bala.h"
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace N043_DueloNaves {

const Comun::FichaJuego& G043_DueloNaves::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // One bot more every four Single levels: 1 at levels 1-4 up to 5 at levels 17-20.
        .plazas = {.botsSinglePorNivel = [](int nivel) { return (nivel - 1) / 4 + 1; }},
        // The ship shows its player's colour on its marker, not on its own look.
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::Eliminacion,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = false,
        .puntuacionEliminado = -1,
        .finConQuedan = 1,
    };
    return ficha;
}

void G043_DueloNaves::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    bordeSuperior = b.superior;
    bordeInferior = b.inferior;
    arrayJugadores.assign(size_t(Total()), nullptr);
    tiposNave_ = {0, 1, 2, 3, 4, 5};
    Utilidades::Shuffle<int>::ShuffleArray(tiposNave_);
    // Only Single and Device are offered; any other mode gets no ships.
    const TipoJugar modo = Comun::Globales().tipoJugar;
    if (modo != TipoJugar::single && modo != TipoJugar::device) prefabJugador = nullptr;
}

void G043_DueloNaves::PrepararJugador(int n, engine::GameObject& go) {
    auto* nave = go.GetComponent<PlayerNaveDuelo>();
    if (!nave) return;
    nave->numPlayer = n;
    nave->bot = !EsHumano(n);
    nave->pilotadoPorBot = EsBot(n);
    nave->tipoNave = tiposNave_[size_t(n) % tiposNave_.size()];
    nave->AsignarColor();
    arrayJugadores[size_t(n)] = nave;
}

PlayerNaveDuelo* G043_DueloNaves::Nave(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G043_DueloNaves::AlEmpezar() {
    // Every standing is written with -1: the places alone tell the order.
    for (int n = 0; n < Total(); ++n) FijarPuntos(n, -1);
    ColocarJugadores();
}

void G043_DueloNaves::ColocarJugadores() {
    float angulo = engine::Random::Range(0.f, 360.f);
    for (int n = 0; n < Total(); ++n) {
        PlayerNaveDuelo* nave = Nave(n);
        if (!nave) continue;
        nave->facingRight = true;
        if (n % 2 == 1) nave->Flip();
        const float a = angulo * engine::Mathf::Deg2Rad;
        nave->transform().SetPosition({3 * std::sin(a), 3 * std::cos(a), 0});
        angulo -= 360.f / float(Total());
    }
    engine::Physics2D::SyncTransforms();
}

void G043_DueloNaves::ActualizarJuego() {
    if (engine::Time::time() < temporizadorMejoras || !prefabMejoras) return;
    engine::Instantiate(*prefabMejoras, mejorasGO ? &mejorasGO->transform() : nullptr);
    temporizadorMejoras = engine::Time::time() + engine::Random::Range(5.f, 10.f);
}

void G043_DueloNaves::Morir(int numPlayer) {
    // Two hits in one step, or a hit after the end, must not count a death again.
    if (!jugando || !EnJuego(numPlayer)) return;
    PlayerNaveDuelo* nave = Nave(numPlayer);
    if (nave) {
        nave->gameObject().SetActive(false);
        if (prefabExplosion) {
            engine::GameObject* explosion = engine::Instantiate(*prefabExplosion, explosionesGO ? &explosionesGO->transform() : nullptr);
            explosion->transform().SetPosition(nave->transform().position());
        }
    }
    if (!EsSingle() && EsHumano(numPlayer)) muertosDispositivo++;
    if (EsSingle() && numPlayer != 0) muertosBot++;
    // Hides the stick, ranks a human and ends the game when its rules say so.
    Eliminar(numPlayer);
}

bool G043_DueloNaves::DebeTerminar() const {
    // Device: every death, a bot's too, ends the game once at most one human is left flying.
    return muertosDispositivo >= plazas().humanos - 1;
}

std::vector<int> G043_DueloNaves::OrdenSupervivientes() const {
    // Those still flying lead with the highest player number first.
    std::vector<int> quedan;
    for (int n = plazas().humanos - 1; n >= 0; --n)
        if (EnJuego(n)) quedan.push_back(n);
    return quedan;
}

void G043_DueloNaves::AlContinuar() {
    if (Comun::PoolDinamico* pool = poolBalas.Get()) {
        for (engine::Transform* hijo : pool->transform().children()) {
            if (auto* bala = hijo->gameObject().GetComponent<Bala>()) bala->StopAllCoroutines();
            hijo->gameObject().SetActive(false);
        }
    }
    if (explosionesGO)
        for (engine::Transform* hijo : explosionesGO->transform().children()) engine::Destroy(&hijo->gameObject());
    if (PlayerNaveDuelo* nave = Nave(0)) {
        nave->gameObject().SetActive(true);
        nave->RellenarVida();
        nave->Revivir();
    }
}

}  // namespace N043_DueloNaves
