/*
 * Runs the archers' match, with lives kept as points. AlDespertar has to come first: it sizes
 * arrayJugadores and shuffles the rails, which PrepararJugador then deals out one by one.
 * AlEmpezar switches off the rails left over and sets the lives. From then on arrows drive the
 * match through RecibirFlechazo, which takes lives, removes dead archers and decides when the game
 * ends.
 */
#include "games/sports/025_Arqueros/G025_Arqueros.h"

#include <string>

#include "framework/controls/ControlJoystick.h"
#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/BarraFuerza.h"
#include "games/common/JuegoComun.h"
#include "games/sports/025_Arqueros/PlayerArquero.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N025_Arqueros {

const Comun::FichaJuego& G025_Arqueros::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // Single: one bot at levels 1 to 4, one more every four levels, five from level 17.
        .plazas = {.botsSinglePorNivel = [](int nivel) { return (nivel - 1) / 4 + 1; }},
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) {
                            return g.tipoJugar == TipoJugar::single ? 0.f : float(g.G025_TiempoJuego);
                        },
                        .ocultaEnSingle = -1},
    };
    return ficha;
}

void G025_Arqueros::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    arrayJugadores.assign(size_t(Total()), nullptr);
    Utilidades::Shuffle<engine::Sprite>::ShuffleArray(spriteArqueros);
    // Shuffling once lets the two row indices simply step forward, so a random rail is dealt
    // without giving the same one twice.
    Utilidades::Shuffle<int>::ShuffleArray(plataformasInferiores);
    Utilidades::Shuffle<int>::ShuffleArray(plataformasSuperiores);
}

PlayerArquero* G025_Arqueros::Arquero(int n) const {
    // Null for a number out of range or a player not yet prepared, so callers have to check.
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G025_Arqueros::PrepararJugador(int n, engine::GameObject& go) {
    auto* arquero = go.GetComponent<PlayerArquero>();
    if (!arquero) return;
    const VariablesGlobales& globales = Comun::Globales();
    if (auto* sprite = go.GetComponent<engine::SpriteRenderer>(); sprite && !spriteArqueros.empty())
        sprite->sprite = spriteArqueros[size_t(n) % spriteArqueros.size()];
    arquero->numPlayer = n;
    // These are two separate tests: bot marks whoever is not human here, pilotadoPorBot only those
    // EsBot reports.
    arquero->bot = !EsHumano(n);
    arquero->pilotadoPorBot = EsBot(n);
    arrayJugadores[size_t(n)] = arquero;

    // A person takes the row on his side of the screen; a bot either row while it has room.
    const bool inferiorLibre = indicePlataformaInferior < 3;
    const bool superiorLibre = indicePlataformaSuperior < 3;
    bool inferior;
    if (EsHumano(n)) inferior = controlJoystick && controlJoystick->PosicionPantallaJoystick(n).y > 0;
    else inferior = inferiorLibre && (!superiorLibre || engine::Random::Range(0, 2) == 1);
    // A full row sends the player to the other one. Three rails a row leave room for six players
    // at most.
    if (inferior ? !inferiorLibre : !superiorLibre) inferior = !inferior;
    const int hijo = inferior ? plataformasInferiores[size_t(indicePlataformaInferior)]
                              : plataformasSuperiores[size_t(indicePlataformaSuperior)];
    engine::Transform* plataforma = plataformasGO ? plataformasGO->transform().GetChild(hijo) : nullptr;
    const engine::Color color = globales.ColorJugador(n);
    if (plataforma)
        for (auto* dibujo : plataforma->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) dibujo->color = color;
    if (arquero->barraFuerzaScript) {
        arquero->barraFuerzaScript->juego = this;
        if (auto* barra = arquero->barraFuerzaScript->GetComponent<engine::SpriteRenderer>()) barra->color = color;
    }

    const float y = plataforma ? plataforma->position().y : 0.f;
    // The start is random but at least 1 unit from either edge, with the centre 0.5 above the
    // rail.
    go.transform().SetPosition({engine::Random::Range(bordeIzquierdo + 1, bordeDerecho - 1), y + 0.5f, 0});
    if (inferior) {
        indicePlataformaInferior++;
    } else {
        indicePlataformaSuperior++;
        go.transform().Rotate({0, 0, 180});
        // Translate moves along the archer's own axes, so after the half turn his up is the
        // screen's down. On the rail at 1.6 he goes from 2.1 to 1.1 and hangs below it; moving
        // before turning would send him up instead.
        go.transform().Translate({0, 1, 0});
    }
}

void G025_Arqueros::AlEmpezar() {
    // The platforms nobody took go.
    if (plataformasGO) {
        // The index is also the number of rails taken in its row, so the entries from there on are
        // unused: with two taken, only k = 2 is switched off.
        for (int k = indicePlataformaInferior; k < 3; ++k)
            if (auto* t = plataformasGO->transform().GetChild(plataformasInferiores[size_t(k)])) t->gameObject().SetActive(false);
        for (int k = indicePlataformaSuperior; k < 3; ++k)
            if (auto* t = plataformasGO->transform().GetChild(plataformasSuperiores[size_t(k)])) t->gameObject().SetActive(false);
    }
    if (marcadores) {
        marcadores->ConfigurarMarcadores(Total(), Comun::Globales().coloresJugadores);
        marcadores->PosicionarMarcadores(140, 30);
    }
    for (int n = 0; n < Total(); ++n) {
        FijarPuntos(n, float(numeroDeVidas));
        MostrarVidas(n);
    }
}

void G025_Arqueros::MostrarVidas(int n) {
    // The text is read from the stored lives, so this has to follow FijarPuntos.
    if (marcadores && !EsHumano(n)) marcadores->CambiarTexto(n, std::to_string(Vidas(n)));
}

void G025_Arqueros::RecibirFlechazo(int player) {
    PlayerArquero* arquero = Arquero(player);
    // A dead archer counts nothing more: his death counts once and his lives stay at 0.
    if (!jugando || !arquero || !arquero->gameObject().activeInHierarchy() || Vidas(player) <= 0) return;
    FijarPuntos(player, Puntos(player) - 1);
    MostrarVidas(player);
    if (Vidas(player) > 0) return;
    if (sonidoMorir) sonidoMorir->Play();
    if (!EsSingle()) {
        Eliminar(player);
        arquero->gameObject().SetActive(false);
        if (!EsHumano(player)) return;
        muertosDispositivo++;
        // The match ends once at most one person is left: with 4 people, on the third death, as 3
        // + 1 reaches 4. Deaths of the others have returned above and do not count.
        if (muertosDispositivo + 1 >= plazas().humanos) Terminar();
        return;
    }
    if (player == 0) {
        // His archer stays; the first loss offers the continue.
        FinSingle(true);
        return;
    }
    // In single play all bots must fall: at level 5 there are (5 - 1) / 4 + 1 = 2, so the second
    // death wins.
    muertosBotSingle++;
    arquero->gameObject().SetActive(false);
    if (muertosBotSingle >= plazas().bots) FinSingle(false);
}

void G025_Arqueros::AlContinuar() {
    // The continue gives 3 lives whatever numeroDeVidas holds. His archer was never switched off
    // in single play, so lives above 0 are what lets RecibirFlechazo count his hits again.
    FijarPuntos(0, 3);
    MostrarVidas(0);
}

}  // namespace N025_Arqueros
