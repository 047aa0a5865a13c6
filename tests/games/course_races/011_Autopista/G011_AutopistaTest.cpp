// The race controller: which mode object acts, the players' column, the lane front and the removal of
// lanes left behind, deaths and the two ends, and the continue.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/controls/ControlBotones.h"
#include "games/course_races/011_Autopista/G011_Device.h"
#include "games/course_races/011_Autopista/G011_Wifi.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/course_races/011_Autopista/AutopistaFixture.h"

namespace N011_Autopista {
namespace {

using engine::GameObject;

// Plays the highway race through its fixture: each test opens a race with its humans and bots,
// moves or kills players, steps frames and then reads the result. The results are read from the
// lanes and players in the scene, the list of menu calls in menu.llamadas, and the final standings
// kept in VariablesGlobales. Running forward means going toward minus x, so a player at x -5 has
// covered 5 lanes, and the right edge of the view is what catches the slow ones. SinTrafico is
// called where a stray vehicle could decide the outcome.
class G011_AutopistaTest : public AutopistaFixture {
protected:
    // Index 11 is this game's own id, the same value the mode test expects in juegoID.
    const Posiciones& Standings() { return VariablesGlobales::instance->posicionesFinales[11]; }
    float Camara() { return Juego().cameraMain->transform().position().x; }
};

TEST_F(G011_AutopistaTest, OnlyTheModeObjectOfTheModeInPlayStays) {
    struct Caso {
        TipoJugar modo;
        bool device, single, wifi, jugando;
    };
    for (const Caso& c : {Caso{TipoJugar::device, true, false, false, true},
                          Caso{TipoJugar::single, false, true, false, true},
                          Caso{TipoJugar::wifi, false, false, true, false}}) {
        G011_Autopista& juego = Abrir(c.modo, 1, 2);
        SCOPED_TRACE(int(c.modo));
        EXPECT_EQ(GameObject::Find("G011_Device") != nullptr, c.device);
        EXPECT_EQ(GameObject::Find("G011_Single") != nullptr, c.single);
        EXPECT_EQ(GameObject::Find("G011_Wifi") != nullptr, c.wifi);
        // The static instance has to agree with the scene: set while the Wifi object stays, empty
        // in the other two modes.
        EXPECT_EQ(bool(G011_Wifi::instance), c.wifi);
        // The buttons go with the Device object.
        EXPECT_EQ(GameObject::Find("Canvas/ControlBotones") != nullptr, c.device);
        EXPECT_EQ(juego.jugando, c.jugando);
        // Nothing starts the networked race here: no players, no lanes.
        EXPECT_EQ(juego.jugadoresGO->transform().childCount() == 0, c.modo == TipoJugar::wifi);
        EXPECT_EQ(VariablesGlobales::instance->juegoID, 11);
        // Thirty frames on, the networked race must still have no lanes, while the other two modes
        // must have some.
        StepFrames(30);
        EXPECT_EQ(juego.bandasGO->transform().childCount() == 0, c.modo == TipoJugar::wifi);
    }
}

TEST_F(G011_AutopistaTest, PlayersStandInAColumnOnTheStartingGrass) {
    struct Caso {
        TipoJugar modo;
        int humanos, botsPedidos, humanosEsperados, botsEsperados;
    };
    // Device fills up to six; Single takes the global bot count, at most five (6 is its start-up value).
    for (const Caso& c : {Caso{TipoJugar::device, 1, 6, 1, 5}, Caso{TipoJugar::device, 3, 2, 3, 2},
                          Caso{TipoJugar::device, 6, 4, 6, 0}, Caso{TipoJugar::device, 2, 0, 2, 0},
                          Caso{TipoJugar::single, 1, 6, 1, 5}, Caso{TipoJugar::single, 1, 2, 1, 2},
                          Caso{TipoJugar::single, 1, 0, 1, 0}}) {
        G011_Autopista& juego = Abrir(c.modo, c.humanos, c.botsPedidos);
        SCOPED_TRACE(std::to_string(int(c.modo)) + " " + std::to_string(c.humanos) + "+" + std::to_string(c.botsPedidos));
        EXPECT_EQ(juego.plazas().humanos, c.humanosEsperados);
        EXPECT_EQ(juego.plazas().bots, c.botsEsperados);
        const int total = c.humanosEsperados + c.botsEsperados;
        EXPECT_EQ(juego.Total(), total);
        ASSERT_EQ(juego.jugadoresGO->transform().childCount(), total);
        std::vector<float> ys;
        for (int k = 0; k < total; ++k) {
            const JugadorAutopista* j = Jugador(k);
            ASSERT_NE(j, nullptr);
            // Humans take the low numbers and bots follow: with 3 humans and 2 bots, players 0 to
            // 2 are human and the next is named "Player3Bot".
            const bool bot = k >= c.humanosEsperados;
            EXPECT_EQ(j->bot, bot);
            EXPECT_EQ(j->gameObject().name, "Player" + std::to_string(k) + (bot ? "Bot" : ""));
            EXPECT_FLOAT_EQ(j->transform().position().x, 0.f);
            ys.push_back(j->transform().position().y);
        }
        // Sorted first, so the test does not depend on which player gets which place in the
        // column.
        std::sort(ys.begin(), ys.end());
        for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 0.7f, 1e-4);
        // The column is centred on y 0: six players 0.7 apart run from -1.75 to 1.75. With a
        // single player front and back are the same value, so he must stand at 0 himself.
        EXPECT_NEAR(ys.front() + ys.back(), 0.f, 1e-4);
    }
}

TEST_F(G011_AutopistaTest, TheStartingGrassReachesPastTheRightEdgeAndTheFrontRunsElevenAhead) {
    G011_Autopista& juego = Single(0);
    const std::vector<std::pair<int, int>> bandas = Bandas();
    // The largest whole x strictly below the edge plus one: an edge at 10.4 gives 11, an edge at
    // exactly 10 gives 10.
    const int derecha = int(std::ceil(juego.bordeDerecho + 1.f)) - 1;
    ASSERT_FALSE(bandas.empty());
    // Bandas() lists the lanes from right to left, so front() is the rightmost one and back() the
    // furthest ahead.
    EXPECT_EQ(bandas.front().first, derecha);
    // Every whole x is one lane, with no gap.
    for (size_t i = 0; i < bandas.size(); ++i) EXPECT_EQ(bandas[i].first, derecha - int(i));
    for (const auto& [x, tipo] : bandas) {
        if (x >= 0) {
            EXPECT_EQ(tipo, kCesped) << x;
        }
    }
    // Index derecha + 1 is the lane at x -1, the first beyond the starting grass, and it must
    // already carry traffic.
    EXPECT_NE(bandas[size_t(derecha + 1)].second, kCesped);
    EXPECT_LE(juego.posicionXActual - juego.posicionXMaxJugador, -11.f);
    // posicionXActual stands one step past the last lane made, so that lane is found at
    // posicionXActual + 1.
    EXPECT_EQ(float(bandas.back().first), juego.posicionXActual + 1.f);
}

TEST_F(G011_AutopistaTest, TrafficComesInGroupsWithOneGrassLaneBetween) {
    G011_Autopista& juego = Single(0);
    SinTrafico();
    // Makes some 700 lanes in one call, enough groups to judge the random choice without playing
    // that far.
    juego.CrearBandas(-700.f);
    StepFrames(1);
    std::vector<std::pair<int, int>> bandas = Bandas();
    // Beyond the starting grass: groups of one type, each followed by exactly one grass lane.
    int grupos = 0, viales = 0;
    size_t i = 0;
    while (i < bandas.size() && bandas[i].first >= 0) ++i;
    while (i < bandas.size()) {
        const int tipo = bandas[i].second;
        ASSERT_NE(tipo, kCesped) << "two grass lanes side by side at x " << bandas[i].first;
        int n = 0;
        while (i < bandas.size() && bandas[i].second == tipo) ++n, ++i;
        // The last group may be cut short where the lanes end. It still has at least one lane, so
        // the same limits hold for it.
        if (tipo == kVia) EXPECT_TRUE(n == 1 || n == 2) << n;
        else EXPECT_TRUE(n >= 1 && n <= 4) << n;
        // A road group next to a rail group with no grass between is not allowed either.
        if (i < bandas.size()) {
            ASSERT_EQ(bandas[i].second, kCesped) << "x " << bandas[i].first;
            ++i;
        }
        ++grupos;
        viales += tipo == kVia;
    }
    // A group with its grass takes at most five lanes, so 700 lanes give at least 140 groups.
    ASSERT_GT(grupos, 100);
    // Rail with chance 2/9.
    EXPECT_NEAR(double(viales) / grupos, 2.0 / 9.0, 0.08);
}

TEST_F(G011_AutopistaTest, LanesFarBehindTheRightEdgeAreRemovedAndTheFrontFollowsTheLeader) {
    G011_Autopista& juego = Single(0);
    SinTrafico();
    for (int i = 0; i < 40; ++i) Tocar();
    // The view trails the leader, so it gets ninety frames to catch up before its position and the
    // removed lanes are checked.
    StepFrames(90);
    EXPECT_FLOAT_EQ(X(0), -40.f);
    EXPECT_NEAR(Camara(), -40.f, 0.05f);
    const std::vector<std::pair<int, int>> bandas = Bandas();
    // The starting grass is gone; what is left runs without a gap from the edge's margin to the front.
    EXPECT_EQ(float(bandas.front().first), std::floor(juego.bordeDerecho + 10.f));
    EXPECT_EQ(float(bandas.back().first), juego.posicionXActual + 1.f);
    // The count equals the span only if no lane is missing: from -21 to -52 there must be 32.
    EXPECT_EQ(bandas.size(), size_t(bandas.front().first - bandas.back().first + 1));
    EXPECT_LE(juego.posicionXActual, -51.f);
    // The front has to be 11 ahead of x -40, so at -51 or beyond. The lower limit leaves room for
    // one whole group with its grass, at most five lanes, which can carry it from -50 to -55.
    EXPECT_GT(juego.posicionXActual, -56.f);
}

TEST_F(G011_AutopistaTest, TheViewFollowsTheLeaderBotsIncludedAndLeavesTheIdleHumanBehind) {
    G011_Autopista& juego = Single(1);
    SinTrafico();
    // Stops at the first menu call, so the checks below see the moment of the death; 600 frames is
    // only the limit.
    for (int i = 0; i < 600 && menu.llamadas.empty(); ++i) StepFrames(1);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_FALSE(juego.jugando);
    // Player 0 is only put aside, for a continue; the bot ran ahead about nine lanes.
    EXPECT_FALSE(Jugador(0)->gameObject().activeSelf());
    EXPECT_LE(X(1), -9.f);
    // Player 0 never moved from x 0 and there is no traffic, so an edge left of 0 is what ended
    // his run.
    EXPECT_GT(0.f, juego.bordeDerecho);
}

TEST_F(G011_AutopistaTest, ADeviceRaceEndsAtTheLastHumanAndRanksTheHumansByDistance) {
    G011_Autopista& juego = Device(3, 2);
    SinTrafico();
    // Player 0 presses five times, player 2 twice and player 1 not at all. A frame down and a
    // frame up make each press a separate one.
    for (int k : {0, 0, 0, 0, 0, 2, 2}) {
        EntradaAsientos::Pulsar(k);
        StepFrames(1);
        EntradaAsientos::Soltar(k);
        StepFrames(1);
    }
    ASSERT_FLOAT_EQ(X(0), -5.f);
    ASSERT_FLOAT_EQ(X(2), -2.f);
    // The deaths come in the order 1, 0, 2 while the ranking expected below is 0, 2, 1, so a
    // ranking by order of death would fail.
    for (int k : {1, 0}) {
        juego.Morir(&Jugador(k)->gameObject());
        StepFrames(1);
        EXPECT_TRUE(menu.llamadas.empty());
        EXPECT_EQ(Jugador(k), nullptr);
    }
    EXPECT_EQ(juego.HumanosVivos(), 1);
    // The dead humans' buttons are off, the living one's still shown.
    const ControlBotones& botones = *G011_Device::instance->controlBotones;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject().activeInHierarchy(), k == 2) << k;
    juego.Morir(&Jugador(2)->gameObject());
    // No frame is stepped after the last death: Morir itself must end the race and open the menu.
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_FALSE(juego.jugando);
    const Posiciones& p = Standings();
    // Five players ran, but only the three humans are listed.
    ASSERT_EQ(p.listaPosiciones.size(), 3u);
    const std::pair<int, float> esperado[] = {{0, 5.f}, {2, 2.f}, {1, 0.f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.listaPosiciones[i].jugador, esperado[i].first);
        EXPECT_FLOAT_EQ(p.listaPosiciones[i].puntuacion, esperado[i].second);
    }
    EXPECT_FALSE(p.puntuacionOculta);
    EXPECT_TRUE(p.contarPuntuacionTorneo);
}
TEST_F(G011_AutopistaTest, ADeviceRaceWithOneHumanEndsAtHisDeathWhateverTheBotsDo) {
    G011_Autopista& juego = Device(1, 5);
    SinTrafico();
    // With one human, player 3 is a bot; his death must neither open a menu nor write standings.
    juego.Morir(&Jugador(3)->gameObject());
    StepFrames(1);
    EXPECT_TRUE(menu.llamadas.empty());
    EXPECT_TRUE(Standings().listaPosiciones.empty());
    juego.Morir(&Jugador(0)->gameObject());
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    ASSERT_EQ(Standings().listaPosiciones.size(), 1u);
    EXPECT_EQ(Standings().listaPosiciones[0].jugador, 0);
}

TEST_F(G011_AutopistaTest, ADeathReportedTwiceCountsOnceAndNothingCountsAfterTheEnd) {
    G011_Autopista& juego = Device(2, 1);
    SinTrafico();
    GameObject* primero = &Jugador(0)->gameObject();
    juego.Morir(primero);
    // Reported again before a frame has passed, while the object still exists. Counting it twice
    // would leave no human alive and end the race too early.
    juego.Morir(primero);
    EXPECT_EQ(juego.HumanosVivos(), 1);
    EXPECT_TRUE(menu.llamadas.empty());
    StepFrames(1);
    // The edge and a vehicle in the same frame: one death, and the race ends once.
    JugadorAutopista& segundo = *Jugador(1);
    Vehiculo({juego.bordeDerecho + 1.f, segundo.transform().position().y}, -1);
    // The player is put on top of the vehicle and beyond the edge at once, so both causes of death
    // apply to him together.
    segundo.transform().SetPosition({juego.bordeDerecho + 1.f, segundo.transform().position().y, 0});
    StepFrames(3);
    EXPECT_EQ(juego.HumanosVivos(), 0);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_EQ(Standings().listaPosiciones.size(), 2u);
    // The bot dying after the end changes nothing.
    juego.Morir(&Jugador(2)->gameObject());
    StepFrames(1);
    // Before the end a dead device player is gone after one frame; this bot is still there because
    // the report was ignored.
    EXPECT_NE(Jugador(2), nullptr);
    EXPECT_EQ(menu.llamadas.size(), 1u);
}

TEST_F(G011_AutopistaTest, SingleNoDeathCountsAfterTheLevelIsWon) {
    G011_Autopista& juego = Single(0);
    SinTrafico();
    // Shortens the level to three metres, so three taps win it.
    G011_Single::instance->single_metrosTotales = 3;
    for (int i = 0; i < 3; ++i) Tocar();
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    juego.Morir(&Jugador(0)->gameObject());
    EXPECT_EQ(menu.llamadas.size(), 1u);
    // A death that counted would have put the runner aside, as the continue test shows.
    EXPECT_TRUE(Jugador(0)->gameObject().activeSelf());
}

TEST_F(G011_AutopistaTest, SingleAHandedSeatsStepsCountAndItsDeathEndsTheLevel) {
    // Its steps win the level.
    G011_Autopista& juego = Single(0);
    SinTrafico();
    G011_Single::instance->single_metrosTotales = 3;
    ASSERT_TRUE(VariablesGlobales::instance->EntregarAsientoAlBot(0));
    EXPECT_TRUE(juego.EsBot(0));
    // The bot steps at its own pace, so the test waits for the menu, up to 30 seconds, instead of
    // counting frames.
    EXPECT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 30.f));
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
    // Its death is the person's: the level is lost (the continue offered), the runner kept.
    Single(0);
    SinTrafico();
    ASSERT_TRUE(VariablesGlobales::instance->EntregarAsientoAlBot(0));
    menu.llamadas.clear();
    // The race was opened again, so it is fetched through Juego(); the reference juego was bound
    // to the earlier one.
    Juego().Morir(&Jugador(0)->gameObject());
    StepFrames(1);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    ASSERT_NE(Jugador(0), nullptr);
    EXPECT_FALSE(Jugador(0)->gameObject().activeSelf());
}

TEST_F(G011_AutopistaTest, APlayerPastTheRightEdgeDiesInTheNextFrameOfPlay) {
    G011_Autopista& juego = Device(2, 0);
    SinTrafico();
    JugadorAutopista& jugador = *Jugador(1);
    // With play stopped the edge must not kill, even after three frames beyond it. One frame after
    // play resumes it does.
    juego.jugando = false;
    jugador.transform().SetPosition({juego.bordeDerecho + 0.5f, 0, 0});
    StepFrames(3);
    EXPECT_NE(Jugador(1), nullptr);
    juego.jugando = true;
    StepFrames(1);
    EXPECT_EQ(Jugador(1), nullptr);
    EXPECT_EQ(juego.HumanosVivos(), 1);
}

TEST_F(G011_AutopistaTest, TheContinueClearsTheRoadAndBringsTheHumanBackUnderTheView) {
    G011_Autopista& juego = Single(0);
    SinTrafico();
    for (int i = 0; i < 7; ++i) Tocar();
    StepFrames(30);
    Vehiculo({-9, 3}, -1);
    Vehiculo({-10, -2}, 1, -1);
    JugadorAutopista& humano = *Jugador(0);
    const float y = humano.transform().position().y;
    juego.Morir(&humano.gameObject());
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_FALSE(humano.gameObject().activeSelf());
    StepFrames(60);
    // Both vehicles outlast the sixty frames of waiting, so their absence further down is the work
    // of ContinuarJuego.
    ASSERT_EQ(juego.transportesGO->transform().childCount(), 2);

    juego.ContinuarJuego();
    StepFrames(1);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(humano.gameObject().activeSelf());
    EXPECT_EQ(juego.transportesGO->transform().childCount(), 0);
    // He returns on a whole lane: a view at -6.8 puts him at -7. His height in the column stays as
    // it was.
    EXPECT_FLOAT_EQ(humano.transform().position().x, std::floor(Camara()));
    EXPECT_FLOAT_EQ(humano.transform().position().y, y);
    // The seven metres from before the death are kept, and the next tap counts on from there to
    // eight.
    EXPECT_EQ(juego.textMetros->text, "7 / 50");
    Tocar();
    EXPECT_EQ(juego.textMetros->text, "8 / 50");
    // The continue is offered once.
    juego.Morir(&humano.gameObject());
    ASSERT_EQ(menu.llamadas.size(), 2u);
    EXPECT_EQ(menu.llamadas[1], "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

}  // namespace
}  // namespace N011_Autopista
