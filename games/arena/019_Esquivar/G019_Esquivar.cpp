/*
 * Runs the rules of the dodging game: it places the players, sends the waves of balls and counts
 * the hits. One wave is kept waiting in enEspera while another crosses; each call to SpawnDisparos
 * releases the waiting one and prepares its successor. The calls after the opening come from the
 * balls themselves, through Disparo::LLegueFinal. Hits come back through Toque, which scores them
 * and, in Single, works out how many are left.
 */
#include "games/arena/019_Esquivar/G019_Esquivar.h"

#include <string>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/019_Esquivar/Disparo.h"
#include "games/arena/019_Esquivar/JugadorEsquivar.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace N019_Esquivar {

const Comun::FichaJuego& G019_Esquivar::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::CuentaMenorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales& g) {
                                // Single grows by 5 s a level: level 1 lasts 60 s, level 5 lasts
                                // 80 s.
                                return g.tipoJugar == TipoJugar::single ? 5.f * float(g.nivelSingle) + 55.f
                                                                        : float(g.G019_TiempoJuego);
                            },
                        .ocultaEnSingle = 1},
    };
    return ficha;
}

// Must run before JugadorEsquivar::Start, which reads bot to narrow that player's bounds.
void G019_Esquivar::PrepararJugador(int n, engine::GameObject& go) {
    if (auto* jugador = go.GetComponent<JugadorEsquivar>()) {
        jugador->numPlayer = n;
        jugador->bot = !EsHumano(n);
    }
}

void G019_Esquivar::AlEmpezar() {
    if (EsSingle()) {
        // Hits to spare: level 1 gives 10, level 5 gives 14.
        single_Totales = single_Actuales = plazas().nivel + 9;
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarSingle();
    } else {
        if (panelSingle) panelSingle->SetActive(false);
        if (marcadores) marcadores->PosicionarMarcadores(140, 30);
        for (int n = 0; n < plazas().humanos; ++n) FijarPuntos(n, 0);
    }
    const int n = Total();
    for (int k = 0; k < n; ++k) {
        engine::GameObject* go = Jugador(k);
        if (!go) continue;
        const engine::Vector3 p = PosicionAnillo(k, n, 0.8f);
        go->transform().SetPosition(p);
        // The angle of the player's own place seen from the centre, so each starts facing
        // outwards.
        go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(p.y, p.x)));
    }
    horizontal = engine::Random::Range(0, 2) > 0;
    // Two calls are needed: the first finds nothing waiting and only prepares a wave, the second
    // releases that wave and prepares the one after it.
    SpawnDisparos();
    SpawnDisparos();
}

void G019_Esquivar::SpawnDisparos() {
    // The references are tested because a ball may be gone by the time its wave is released.
    for (const engine::Ref<Disparo>& d : enEspera)
        if (d) d->enMovimiento = true;
    enEspera.clear();
    std::vector<int> carriles(posicionesDisparos.begin(), posicionesDisparos.end());
    // A wave takes the first disparosRonda entries of the shuffled lanes, so no two of its balls
    // share one. This holds for up to six balls.
    Utilidades::Shuffle<int>::ShuffleArray(carriles);
    std::copy(carriles.begin(), carriles.end(), posicionesDisparos.begin());
    const bool desdeMenos = engine::Random::Range(0, 2) == 0;
    const float inicio = desdeMenos ? -kSalida : kSalida;
    for (int i = 0; i < disparosRonda && plantillaDisparo; ++i) {
        engine::GameObject* go = engine::Instantiate(*plantillaDisparo, disparosGO ? &disparosGO->transform() : nullptr);
        // Lane 0 lies at -2.5 and lane 4 at 1.5, on the strips drawn by ConstruirPista.
        const float carril = float(posicionesDisparos[size_t(i)]) - 2.5f;
        auto* d = go->GetComponent<Disparo>();
        if (!d) continue;
        d->posicionInicial = horizontal ? engine::Vector2{carril, inicio} : engine::Vector2{inicio, carril};
        d->horizontal = horizontal;
        d->direccion = desdeMenos ? 1 : -1;
        d->avisador = i == 0;
        // Placed now, so a waiting ball already stands at its start.
        go->transform().SetPosition({d->posicionInicial.x, d->posicionInicial.y, 0});
        enEspera.push_back(d);
    }
    rondas++;
    // Takes effect one wave later: the fifth call still makes two balls, the sixth makes three.
    if (rondas > 4) disparosRonda = 3;
    horizontal = !horizontal;
    velocidadDisparo += 0.1f;
}

void G019_Esquivar::Toque(int numPlayer) {
    if (!jugando || !EsHumano(numPlayer)) return;
    SumarPuntos(numPlayer, 1);
    if (!EsSingle()) return;
    // Derived from the score rather than counted down: with 10 to spare and 3 hits, 7 remain.
    single_Actuales = single_Totales - int(Puntos(numPlayer));
    MostrarSingle();
    if (single_Actuales <= 0) FinSingle(true);
}

void G019_Esquivar::MostrarSingle() {
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(single_Actuales) + " / " + std::to_string(single_Totales);
}

// The score is rewritten as well, because Toque recomputes the remainder from it. With a total of
// 10 it becomes 6, and the next hit leaves 10 - 7 = 3.
void G019_Esquivar::AlContinuar() {
    // Four hits to spare again; the clock, the balls and the players go on.
    FijarPuntos(0, float(single_Totales - 4));
    single_Actuales = 4;
    MostrarSingle();
}

}  // namespace N019_Esquivar
