/*
 * Keeps the rules of the ship battle: lives, pick-ups, explosions and the ways a match ends. Lives
 * are stored as the base game's points, so the same number feeds the scoreboards and the ranking.
 * Once play begins, AlEmpezar hands out lives and places the pick-ups; after that, shots drive the
 * match through RecibirDisparo, which takes a life and decides whether a ship leaves or the game
 * is over. Explosions are borrowed from the pool and hidden again by a coroutine.
 */
#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"

#include <string>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolExplosiones.h"
#include "games/shooters/023_DisparoNaves/ItemDisparo.h"
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace N023_DisparoNaves {

const Comun::FichaJuego& G023_DisparoNaves::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        // The game decides its own ends (the last human but one, five bots, the clock).
        .finConQuedan = -1,
        // Device only: Single plays without a clock, both displays hidden.
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) {
                            return g.tipoJugar == TipoJugar::single ? 0.f : float(g.G023_TiempoJuego);
                        },
                        .ocultaEnSingle = -1},
        .anillo = {.radio = 2},
    };
    return ficha;
}

void G023_DisparoNaves::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    // Top and bottom are fixed by the band of play, while the sides follow the width of the view.
    bordeSuperior = 4;
    bordeInferior = -4;
    arrayJugadores.assign(size_t(Total()), nullptr);
}

void G023_DisparoNaves::PrepararJugador(int n, engine::GameObject& go) {
    auto* nave = go.GetComponent<PlayerDisparoNaves>();
    if (!nave) return;
    nave->numPlayer = n;
    nave->bot = !EsHumano(n);
    nave->pilotadoPorBot = EsBot(n);
    arrayJugadores[size_t(n)] = nave;
}

PlayerDisparoNaves* G023_DisparoNaves::Nave(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G023_DisparoNaves::AlEmpezar() {
    const VariablesGlobales& globales = Comun::Globales();
    // Every ship's scoreboard shows, the bots' too.
    if (marcadores) {
        marcadores->ConfigurarMarcadores(Total(), globales.coloresJugadores);
        marcadores->PosicionarMarcadores(140, 30);
    }
    for (int n = 0; n < Total(); ++n) {
        // In Single the bots' lives grow with the level: at level 1 each bot has 5 against the
        // human's 12. On a shared device every ship gets 12.
        FijarPuntos(n, float(EsSingle() && n > 0 ? plazas().nivel + 4 : numeroDeVidas));
        MostrarVidas(n);
    }
    // Brings the physics world up to date with the ships' positions before PosicionarItem tests
    // for free spots.
    engine::Physics2D::SyncTransforms();
    CrearItems();
}

void G023_DisparoNaves::CrearItems() {
    if (!prefabItem) return;
    engine::Transform* padre = itemsGO ? &itemsGO->transform() : nullptr;
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* go = engine::Instantiate(*prefabItem, padre);
        auto* item = go->GetComponent<ItemDisparo>();
        if (item) item->PosicionarItem();
        // The pick-up just placed has to be at its new position in the physics world before the
        // next one looks for a spot.
        engine::Physics2D::SyncTransforms();
        listaItems.emplace_back(go);
        // Gives two burst pick-ups and one ring.
        if (item) item->CambiarTipoItem(k < 2 ? TipoItemDisparo::lineal : TipoItemDisparo::circular);
    }
}

void G023_DisparoNaves::MostrarVidas(int n) {
    // FijarPuntos writes a person's board; a bot's board is written here.
    if (marcadores && !EsHumano(n)) marcadores->CambiarTexto(n, std::to_string(Vidas(n)));
}

void G023_DisparoNaves::RecibirDisparo(int player) {
    PlayerDisparoNaves* nave = Nave(player);
    // Hits that arrive after the end, or on a ship already switched off, take no life and cannot
    // count a death twice.
    if (!jugando || !nave || !nave->gameObject().activeSelf()) return;
    FijarPuntos(player, Puntos(player) - 1);
    MostrarVidas(player);
    if (Vidas(player) > 0) return;
    if (sonidoExplosion) sonidoExplosion->Play();
    if (!EsSingle()) {
        // Outside Single a bot's loss is not counted, so only human deaths bring the end closer.
        if (!EsHumano(player)) {
            Eliminar(player);
            nave->gameObject().SetActive(false);
            return;
        }
        Eliminar(player);
        nave->gameObject().SetActive(false);
        muertosDispositivo++;
        // Ends with one human left: with three humans the second death gives 2 + 1 >= 3. A lone
        // human's first death also ends it.
        if (muertosDispositivo + 1 >= plazas().humanos) Terminar();
        return;
    }
    if (player != 0) {
        muertosBotSingle++;
        nave->gameObject().SetActive(false);
        // Matches the five bots that Ficha asks for in Single; change both together.
        if (muertosBotSingle >= 5) FinSingle(false);
        return;
    }
    // The human's ship stays; the first loss offers the continue, a second one ends the level.
    FinSingle(true);
}

void G023_DisparoNaves::AlContinuar() {
    // The human returns with 10 lives rather than the starting 12, and the bots keep the lives
    // they had.
    FijarPuntos(0, 10);
    MostrarVidas(0);
}

void G023_DisparoNaves::MostrarExplosion(engine::Vector2 posicion) {
    Comun::PoolExplosiones* pool = Comun::PoolExplosiones::instance.Get();
    engine::GameObject* explosion = pool ? pool->ObtenerElemento() : nullptr;
    if (!explosion) return;
    explosion->transform().SetPosition({posicion.x, posicion.y, 0});
    explosion->SetActive(true);
    StartCoroutine(RutinaExplosion(explosion));
}

// Holds a Ref rather than a plain pointer, because the explosion may be gone by the time the 3 s
// have passed.
engine::Routine G023_DisparoNaves::RutinaExplosion(engine::Ref<engine::GameObject> explosion) {
    co_await engine::WaitForSeconds(3);
    if (engine::GameObject* go = explosion.Get()) go->SetActive(false);
}

}  // namespace N023_DisparoNaves
