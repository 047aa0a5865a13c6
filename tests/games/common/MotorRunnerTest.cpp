// The runner engine: the level rows and the goal, the view, deaths and arrivals in both modes, the
// Device chain's left-out seats, the standings and the continue.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "tests/games/common/MotorRunnerFixture.h"

namespace Comun {
namespace {

// Drives the runner engine a few frames at a time and checks what it lays on the track, where the
// view stands and how a game ends. A test opens a game with Single or Device, or with Arrancar and
// then Abrir when the globals must be changed in between. It then puts players at chosen x values
// with Poner and reports Morir or LlegadaMeta directly instead of waiting for a collision. Results
// are read back from the names of the placed sections, the camera, the recorded menu calls and the
// table of final positions. Tests that score an arrival first set posicionMeta and metaColocada by
// hand.
class MotorRunnerTest : public MotorRunnerFixture {
protected:
    // Stops the per-frame steps and lays the rest of the level by hand.
    std::vector<std::string> NivelCompleto() {
        Juego().jugando = false;
        // The bound of ten ends the loop even if no goal ever appears. The longest row tested here
        // has five sections, so at most six placements are needed.
        for (int k = 0; k < 10 && !Juego().metaColocada; ++k) Juego().SpawnTramo();
        return Colocados();
    }
    const Posiciones& Tabla() { return VariablesGlobales::instance->posicionesFinales[41]; }
};

TEST_F(MotorRunnerTest, ALevelPlacesItsRowThenOneGoal) {
    using V = std::vector<std::string>;
    struct Caso {
        int nivel;
        bool girar;
        V esperado;
        std::vector<bool> girados;
    };
    // A row entry's absolute value picks the section. In a game that turns, a negative sign also
    // turns that section by 180 degrees: -12 gives Tramo12 turned, 8 gives Tramo8 upright. With
    // girar false no section may come out turned.
    const Caso casos[] = {
        {1, false, {"Tramo1(Clone)", "Tramo1(Clone)", "Tramo1(Clone)", "Tramo1(Clone)", "Tramo1(Clone)", "Meta(Clone)"},
         {false, false, false, false, false, false}},
        {39, false, {"Tramo12(Clone)", "Tramo11(Clone)", "Tramo10(Clone)", "Tramo9(Clone)", "Meta(Clone)"},
         {false, false, false, false, false}},
        // A game that turns: level 22 is -12, 8, 1, -10.
        {22, true, {"Tramo12(Clone)", "Tramo8(Clone)", "Tramo1(Clone)", "Tramo10(Clone)", "Meta(Clone)"},
         {true, false, false, true, false}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nivel);
        // The switch is static and would carry over from one case to the next, so each case sets
        // it, and does so before its game is opened.
        MotorPrueba::girar = caso.girar;
        MotorRunner& juego = Single(caso.nivel);
        EXPECT_EQ(NivelCompleto(), caso.esperado);
        const engine::Transform& tramos = juego.tramosGO->transform();
        // Child 0 is the opening section, which is not part of the row. The loop therefore starts
        // at 1, and child k is checked against entry k - 1.
        for (int k = 1; k < tramos.childCount(); ++k) {
            const float z = tramos.GetChild(k)->eulerAngles().z;
            EXPECT_EQ(std::fabs(z - 180.f) < 0.01f, caso.girados[size_t(k - 1)]) << "section " << k;
        }
        // Edge to edge from the first section's left edge at the view's left edge.
        float esperado = juego.Bordes().izquierdo + kAnchoInicio;
        const auto tabla = TablaNivelesRunner();
        // The sign says nothing about width, so it is dropped before the lookup. Level 22 adds the
        // widths of sections 12, 8, 1 and 10 between the opening section and the goal.
        for (int nivelK : tabla.at(caso.nivel)) esperado += AnchoTramo(std::abs(nivelK));
        EXPECT_NEAR(juego.cadena.bordeUltimo, esperado + kAnchoMeta, 1e-3f);
        // No second goal however long the players take.
        juego.SpawnTramo();
        EXPECT_EQ(Colocados().size(), caso.esperado.size());
    }
}

TEST_F(MotorRunnerTest, TheGoalLineLiesTwoInsideTheGoalSectionAndTheViewStopsThere) {
    MotorRunner& juego = Single(1);
    EXPECT_FALSE(juego.metaColocada);
    NivelCompleto();
    // NivelCompleto leaves play stopped, and the view would not follow the player until it is
    // switched on again.
    juego.jugando = true;
    // On level 1, child 0 is the opening section, children 1 to 5 are the row and child 6 is the
    // goal.
    const engine::GameObject& meta = juego.tramosGO->transform().GetChild(6)->gameObject();
    EXPECT_NEAR(juego.posicionMeta, CadenaTramos::GetMaxBounds(meta).min().x + 2, 1e-4f);
    EXPECT_TRUE(juego.metaColocada);

    Poner(0, juego.posicionMeta - 10);
    StepFrames(1);
    // The view stands 2 behind the leader: a player 10 short of the line puts it 12 short.
    EXPECT_NEAR(CamaraX(), juego.posicionMeta - 12, 1e-4f);
    EXPECT_NEAR(juego.Bordes().derecho - juego.Bordes().izquierdo, 17.7778f, 1e-3f);
    Poner(0, juego.posicionMeta + 2.5f);  // the view catches up past the line...
    StepFrames(1);
    // Once the view is held on the line, posXMaxJugador is frozen too. Moving the player from 2.5
    // to 30 past the line must leave it at the value read here.
    const float ultimo = juego.posXMaxJugador;
    StepFrames(1);
    EXPECT_FLOAT_EQ(CamaraX(), juego.posicionMeta);  // ...and is held on it
    Poner(0, juego.posicionMeta + 30);
    StepFrames(2);
    EXPECT_FLOAT_EQ(CamaraX(), juego.posicionMeta);
    EXPECT_FLOAT_EQ(juego.posXMaxJugador, ultimo);
}

TEST_F(MotorRunnerTest, AGoalLineLeftOfZeroStillCountsAsPlaced) {
    MotorRunner& juego = Device(1);
    juego.jugando = false;
    juego.indiceTramo = 5;  // level 1's row is used up
    // The goal's left edge falls at -50, so the line lies at -48. Whether a goal exists must come
    // from metaColocada: a test for a position above zero would miss this one and lay a second
    // goal.
    juego.cadena.bordeUltimo = -50;
    juego.SpawnTramo();
    EXPECT_TRUE(juego.metaColocada);
    EXPECT_NEAR(juego.posicionMeta, -48, 1e-4f);
    const size_t colocados = Colocados().size();
    juego.SpawnTramo();  // no second goal on top of it
    EXPECT_EQ(Colocados().size(), colocados);
    juego.jugando = true;
    // Two behind this player would be -32, already past the line at -48, so the view is pulled
    // back to the line.
    Poner(0, -30);
    StepFrames(1);
    EXPECT_FLOAT_EQ(CamaraX(), -48);  // the view is held on the line
}

TEST_F(MotorRunnerTest, TheViewFollowsTheLeaderAndFallsBackWhenHeIsHidden) {
    Device(3);
    Poner(0, 12);
    Poner(1, 30);
    Poner(2, 20);
    StepFrames(1);
    EXPECT_FLOAT_EQ(CamaraX(), 28);
    Jugador(1).gameObject().SetActive(false);  // the end of a crash fade
    StepFrames(1);
    EXPECT_FLOAT_EQ(CamaraX(), 18);  // backward, 2 behind the next one
    for (int k : {0, 2}) Jugador(k).gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(CamaraX(), 18);  // nobody left: the view keeps its place
}

TEST_F(MotorRunnerTest, PlayersStandInShuffledOrderSpacedFromTheTemplatesPlace) {
    MotorRunner& juego = Device(4);
    std::vector<float> xs;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Jugador(k).gameObject().name, "Player" + std::to_string(k));
        EXPECT_EQ(Jugador(k).numPlayer, k);
        xs.push_back(Jugador(k).transform().position().x);
    }
    // Who gets which place is shuffled, so the places are sorted and checked as a set, without
    // regard to the player.
    std::sort(xs.begin(), xs.end());
    // The front place is the template's x of 2 and the others follow 1.8 apart. For four players
    // that gives -3.4, -1.6, 0.2 and 2.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(xs[size_t(k)], 2 - 1.8f * float(3 - k), 1e-4f);
    EXPECT_EQ(juego.Total(), 4);
    EXPECT_TRUE(juego.jugando);
}

TEST_F(MotorRunnerTest, ADeviceGameEndsWhenEveryoneHasDiedOrArrived) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, bool>> sucesos;  // player, arrives (else dies)
        std::optional<std::vector<int>> ganadores;
    };
    // Arrivals score alike, so coming second costs nothing: player 1 arrives before player 0, yet
    // both win and are listed by number. With no arrival there are no winners at all, which is
    // nullopt and not an empty list.
    const Caso casos[] = {
        {"arrival then death", {{1, true}, {0, false}}, std::vector<int>{1}},
        {"both die", {{0, false}, {1, false}}, std::nullopt},
        {"both arrive", {{1, true}, {0, true}}, std::vector<int>{0, 1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The recorded calls are wiped for each case, otherwise the end menu of the case before
        // would fail the check that none is open yet.
        menu = {};
        MotorRunner& juego = Device(2);
        juego.posicionMeta = 40.7f;
        juego.metaColocada = true;
        for (size_t k = 0; k < caso.sucesos.size(); ++k) {
            // Checked ahead of each event: the first of the two reports must leave the game open,
            // and only the last one may bring up the end menu.
            EXPECT_TRUE(menu.llamadas.empty());
            const auto [jugador, llega] = caso.sucesos[k];
            if (llega) juego.LlegadaMeta(jugador);
            else juego.Morir(jugador);
        }
        EXPECT_FALSE(juego.jugando);
        ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuegoDeviceNiveles"});
        EXPECT_EQ(menu.ultimosGanadores, caso.ganadores);
        // A late report changes nothing.
        juego.Morir(1);
        EXPECT_EQ(menu.llamadas.size(), 1u);
    }
}

TEST_F(MotorRunnerTest, StandingsRankByScoreWithEqualScoresByPlayerNumber) {
    MotorRunner& juego = Device(4);
    juego.posicionMeta = 40.7f;
    juego.metaColocada = true;
    // A death scores the floor of the player's own x. An arrival scores the floor of the goal
    // line, 40.7 to 40, so players 1 and 3 can stay at their starting places.
    Poner(0, -3.2f);
    Poner(2, 17.9f);
    juego.Morir(0);       // floor(-3.2) = -4
    juego.LlegadaMeta(3); // 40
    juego.Morir(2);       // 17
    juego.LlegadaMeta(1); // 40
    const Posiciones& tabla = Tabla();
    ASSERT_EQ(tabla.listaPosiciones.size(), 4u);
    // Player 3 arrived before player 1, but both have 40 points and the lower number goes first.
    const int orden[] = {1, 3, 2, 0};
    const float puntos[] = {40, 40, 17, -4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(tabla.listaPosiciones[size_t(k)].jugador, orden[k]);
        EXPECT_FLOAT_EQ(tabla.listaPosiciones[size_t(k)].puntuacion, puntos[k]);
    }
    EXPECT_FALSE(tabla.puntuacionOculta);
    EXPECT_TRUE(tabla.contarPuntuacionTorneo);
}

TEST_F(MotorRunnerTest, ASeatThatLostEarlierInTheChainNeverPlaysAndScoresZero) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 3;
    // A chain has to be past its first level here, because level 1 marks every human active again
    // and would undo the loss of seat 1.
    globales.nivelDevice = 2;
    globales.jugadoresDeviceActivos[1] = false;
    MotorRunner& juego = Abrir();
    EXPECT_FALSE(Jugador(1).gameObject().activeSelf());
    EXPECT_TRUE(!juego.EnJuego(1));
    EXPECT_EQ(juego.Total() - juego.Quedan(), 1);
    EXPECT_FALSE(juego.controlBotones->BotonDeAsiento(juego.PosicionBoton(1))->gameObject().activeSelf());
    Poner(0, -8.5f);
    juego.Morir(0);
    // Player 2 is still running. The next death ends the game without waiting for seat 1, which
    // has already been counted out.
    EXPECT_TRUE(menu.llamadas.empty());
    juego.Morir(2);
    const Posiciones& tabla = Tabla();
    ASSERT_EQ(tabla.listaPosiciones.size(), 3u);
    EXPECT_EQ(tabla.listaPosiciones[0].jugador, 2);
    EXPECT_EQ(tabla.listaPosiciones[1].jugador, 1);  // 0 beats the -9 of a death behind the start
    EXPECT_FLOAT_EQ(tabla.listaPosiciones[1].puntuacion, 0);
    EXPECT_EQ(tabla.listaPosiciones[2].jugador, 0);
}

TEST_F(MotorRunnerTest, ASinglePlayerIsNeverLeftOutByAnOldDeviceChain) {
    VariablesGlobales& globales = Arrancar();
    globales.jugadoresDeviceActivos[0] = false;  // a Device chain lost earlier in the run
    globales.tipoJugar = TipoJugar::single;
    globales.numeroJugadores = 1;
    globales.nivelSingle = 3;
    MotorRunner& juego = Abrir();
    EXPECT_TRUE(Jugador(0).gameObject().activeSelf());
    EXPECT_FALSE(!juego.EnJuego(0));
    EXPECT_EQ(juego.Total() - juego.Quedan(), 0);
    juego.posicionMeta = 10;
    juego.metaColocada = true;
    juego.LlegadaMeta(0);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(MotorRunnerTest, SingleOffersOneContinueThenASecondDeathIsLost) {
    MotorRunner& juego = Single(5);
    JugadorRunner& jugador = Jugador(0);
    // Both halves of a death are given by hand: the crash on the player and the report to the
    // engine.
    jugador.Chocar();
    juego.Morir(0);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    StepSeconds(0.2f);  // the fade has begun
    EXPECT_LT(jugador.spr->color.a, 0.9f);
    juego.ContinuarJuego();
    EXPECT_EQ(jugador.spr->color.a, 1);  // the blink starts opaque, the fade is gone
    EXPECT_FALSE(jugador.finJuego);
    StepSeconds(1);
    // A crash fade ends by hiding the player. Being active a full second later shows that the
    // continue really cancelled it.
    EXPECT_TRUE(jugador.gameObject().activeSelf());
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.numRewarded, 1);
    EXPECT_TRUE(Jugador(0).resucitando);
    EXPECT_FLOAT_EQ(Jugador(0).transform().position().y, 0);
    // Morir does not ask whether the player is still blinking. With numRewarded already at 1 it
    // goes straight to the end menu instead of offering another continue.
    juego.Morir(0);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded", "AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(MotorRunnerTest, TheFirstSectionShowsTheLayoutOfItsLevel) {
    struct Caso {
        int nivel, cantidad, esperada;
    };
    // The layout is (level - 1) modulo the count: level 4 of 3 gives 3 % 3 = 0 and level 50 gives
    // 49 % 3 = 1. A count of 0 has no layout and must give -1 before any division.
    for (const Caso caso : {Caso{1, 3, 0}, Caso{2, 3, 1}, Caso{4, 3, 0}, Caso{50, 3, 1}, Caso{7, 1, 0}, Caso{3, 0, -1}})
        EXPECT_EQ(Tramo00::DisposicionDeNivel(caso.nivel, caso.cantidad), caso.esperada)
            << "level " << caso.nivel << " of " << caso.cantidad;
}

}  // namespace
}  // namespace Comun
