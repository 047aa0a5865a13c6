/*
 * Runs the match: it builds the rods, serves the ball, counts goals and settles the result.
 * AlEmpezar creates the rods and schedules the first serve; from then on each goal stops the ball,
 * updates the displays and schedules the next serve, until FinTiempo hands out the points. Rods 0
 * to 3 are the local team's and 4 to 7 the visitor's, a split that the owner table, the positions,
 * the formations and the scoring all share.
 */
#include "games/sports/035_Futbolin/G035_Futbolin.h"

#include <algorithm>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/035_Futbolin/Mando.h"
#include "games/sports/035_Futbolin/Pelota.h"
#include "games/sports/035_Futbolin/PlayerFutbolin.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace N035_Futbolin {

namespace {
// Figures on each rod, counted from the team's own goal.
constexpr std::array<std::array<int, 4>, 12> kTacticas = {{{1, 3, 3, 4}, {1, 4, 3, 3}, {1, 3, 4, 3}, {1, 4, 4, 2},
                                                          {1, 2, 4, 4}, {1, 4, 2, 4}, {1, 5, 3, 2}, {1, 5, 2, 3},
                                                          {1, 3, 5, 2}, {1, 3, 2, 5}, {1, 2, 5, 3}, {1, 2, 3, 5}}};
// Just past the bars' ends, which reach y ±3.6.
constexpr float kYChivato = 3.64f;
}  // namespace

const Comun::FichaJuego& G035_Futbolin::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 1},
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales& g) {
                                // Single has its fixed 120 s; otherwise the length comes from the
                                // match options.
                                return g.tipoJugar == TipoJugar::single ? kTiempoSingle : float(g.G035_TiempoJuego);
                            },
                        .ocultaEnSingle = 1,
                        .segundosContinuar = kTiempoContinuar},
    };
    return ficha;
}

// Index is the rod, value the player. With three players, player 0 has local rods 0 and 1, player
// 1 has rods 2 and 3, and player 2 the whole visitor team. For 2 to 6 players each owner stays
// within one team; any other count gives all the rods to player 0.
std::array<int, G035_Futbolin::kMandos> G035_Futbolin::TablaMandos(int jugadoresTotales, bool single) {
    if (single) return {0, 0, 0, 0, 1, 1, 1, 1};
    switch (jugadoresTotales) {
        case 2: return {0, 0, 0, 0, 1, 1, 1, 1};
        case 3: return {0, 0, 1, 1, 2, 2, 2, 2};
        case 4: return {0, 0, 1, 1, 2, 2, 3, 3};
        case 5: return {0, 0, 1, 2, 3, 3, 4, 4};
        case 6: return {0, 0, 1, 2, 3, 3, 4, 5};
        default: return {};
    }
}

// Eight evenly spaced places, 9.6 / 7 or about 1.37 apart, from -4.8 to 4.8. The local rods take
// places 0, 1, 3 and 5 (x -4.8, -3.43, -0.69, 2.06); mirroring puts the visitor's on 7, 6, 4 and
// 2, so the teams interleave and no two rods share an x.
float G035_Futbolin::XMando(int k) {
    constexpr int kPasos[4] = {0, 1, 3, 5};
    const float x = -4.8f + float(kPasos[k % 4]) * 9.6f / 7.f;
    return k < 4 ? x : -x;
}

int G035_Futbolin::Kit(int kit) const { return kit >= 0 && kit < int(idle.size()) && kit < int(golpeo.size()) ? kit : 0; }
int G035_Futbolin::KitLocal() const { return Kit(Comun::Globales().G035_EquipacionLocal); }
// In Single the option is ignored in favour of the kit drawn in AlDespertar.
int G035_Futbolin::KitVisitante() const {
    return EsSingle() ? Kit(indiceSprite) : Kit(Comun::Globales().G035_EquipacionVisitante);
}

void G035_Futbolin::AlDespertar() {
    if (EsSingle()) {
        // The bot's kit: any kit but the human's.
        const int local = KitLocal();
        std::vector<int> otros;
        for (int k = 0; k < int(idle.size()); ++k)
            if (k != local) otros.push_back(k);
        // With four kits and the human in kit 2, the draw is among 0, 1 and 3. If there is no
        // other kit, both teams wear the same one.
        indiceSprite = otros.empty() ? local : otros[size_t(engine::Random::Range(0, int(otros.size())))];
        if (engine::Text* segundo = txtMarcador[1].Get()) {
            engine::Transform* panel = segundo->transform().parent();
            (panel ? panel->gameObject() : segundo->gameObject()).SetActive(false);
        }
    }
    // Every contact bounces, however slow.
    engine::Physics2D::velocityThreshold = 0;
    audioS = GetComponent<engine::AudioSource>();
}

void G035_Futbolin::PrepararJugador(int n, engine::GameObject& go) {
    if (auto* player = go.GetComponent<PlayerFutbolin>()) player->numPlayer = n;
}

// The order matters: CrearMandos reads the formations, and the delayed serve needs pelotaScript.
void G035_Futbolin::AlEmpezar() {
    tacticas.assign(kTacticas.begin(), kTacticas.end());
    if (pelotaGO) pelotaScript = pelotaGO->GetComponent<Pelota>();
    CrearMandos();
    Invoke(&G035_Futbolin::Sacar, kEsperaSaque);
    ActualizarMarcador();
}

// Marks both ends of a rod in its owner's colour. The lower marker keeps its drawing upright and
// the upper one is turned half round, so each end mirrors the other.
void G035_Futbolin::CrearChivatos(float x, int duenio) {
    if (!plantillaChivato) return;
    engine::Transform* padre = chivatosGO ? &chivatosGO->transform() : nullptr;
    for (int extremo = 0; extremo < 2; ++extremo) {
        engine::GameObject* chivato = engine::Instantiate(*plantillaChivato, padre);
        chivato->name = extremo == 0 ? "chivato1" : "chivato2";
        chivato->transform().SetPosition({x, extremo == 0 ? -kYChivato : kYChivato, 0});
        if (extremo == 1) chivato->transform().SetRotation(engine::Quat::Euler(0, 0, 180));
        if (auto* sprite = chivato->GetComponent<engine::SpriteRenderer>()) sprite->color = Comun::Globales().ColorJugador(duenio);
        chivato->SetActive(true);
    }
}

// Creates the eight rods and tells each player which ones are his. The lists are gathered first
// and handed over at the end, with rod numbers ascending.
void G035_Futbolin::CrearMandos() {
    asignacionMandos = TablaMandos(Total(), EsSingle());
    const VariablesGlobales& globales = Comun::Globales();
    tacticaLocal = std::clamp(globales.G035_TacticaLocal, 0, 11);
    // The bot plays one of the twelve formations at random; option values are clamped, since they
    // index the table directly.
    tacticaVisitante = EsSingle() ? engine::Random::Range(0, 12) : std::clamp(globales.G035_TacticaVisitante, 0, 11);
    std::vector<std::vector<int>> mandosDe(static_cast<size_t>(Total()));
    if (!prefabMando || !mandosGO) return;
    for (int k = 0; k < kMandos; ++k) {
        const bool local = k < 4;
        engine::GameObject* mando = engine::Instantiate(*prefabMando, &mandosGO->transform());
        mando->name = "Mando" + std::to_string(k);
        // The remainder makes each team count from its own goal: with formation {1, 3, 3, 4}, rod
        // 4 is the visitor's goalkeeper and rod 7 has four figures.
        const int figuras = tacticas[size_t(local ? tacticaLocal : tacticaVisitante)][size_t(k % 4)];
        if (auto* script = mando->GetComponent<Mando>()) script->ConfigurarMando(figuras, local);
        mando->transform().SetPosition({XMando(k), 0, 0});
        const int duenio = asignacionMandos[size_t(k)];
        // The check keeps an owner outside the match from indexing past the lists; such a rod
        // still gets its figures and markers, but no player.
        if (duenio >= 0 && duenio < Total()) mandosDe[size_t(duenio)].push_back(k);
        CrearChivatos(XMando(k), duenio);
    }
    for (int n = 0; n < Total(); ++n)
        if (PlayerFutbolin* player = Player(n)) player->mandosPlayer = mandosDe[size_t(n)];
}

PlayerFutbolin* G035_Futbolin::Player(int n) const { return JugadorComo<PlayerFutbolin>(n); }

void G035_Futbolin::Sacar() {
    if (pelotaScript) pelotaScript->Sacar();
}

// The argument is the team whose goal was entered, so the other team scores. Goals after the clock
// has ended the match do not count.
void G035_Futbolin::Gol(bool equipoLocal) {
    if (!jugando) return;
    balonEnJuego = false;
    if (audioS) audioS->Play();
    if (equipoLocal) golesVisitante++;
    else golesLocal++;
    ActualizarMarcador();
    if (pelotaGO)
        if (auto* rb = pelotaGO->GetComponent<engine::Rigidbody2D>()) {
            // The serve moves the ball and adds a force without clearing its speed, so the ball
            // has to be stopped here or the old motion would carry over into the next serve.
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
    Invoke(&G035_Futbolin::Sacar, kEsperaSaque);
}

void G035_Futbolin::ActualizarMarcador() {
    const std::string texto = std::to_string(golesLocal) + "-" + std::to_string(golesVisitante);
    for (const auto& t : txtMarcador)
        if (t) t->text = texto;
}

// In Single the result is a loss or a win, and the device scoring below is skipped.
void G035_Futbolin::FinTiempo() {
    if (EsSingle()) {
        // A draw loses.
        FinSingle(golesLocal <= golesVisitante);
        return;
    }
    // Each player scores his team's goals; the rods are written in order, so the owner of rods of
    // both teams (one player alone) ends with the visitor's.
    for (int k = 0; k < kMandos; ++k) FijarPuntos(asignacionMandos[size_t(k)], float(k < 4 ? golesLocal : golesVisitante));
    // For example, four players at 3-1: players 0 and 1 get 3 points, players 2 and 3 get 1.
    // Writing the same value twice for an owner of several rods is harmless.
    Terminar();
}

}  // namespace N035_Futbolin
