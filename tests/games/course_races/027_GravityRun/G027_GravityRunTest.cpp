/*
 * Runs whole gravity races in the real scene and checks their rules from the seating of the
 * runners to the final standings. Most tests open a race with Single or Device, let the countdown
 * pass, and then move runners, set the clock or report deaths by hand to reach the moment of
 * interest. What the race decides is read back from its own fields, from the global standings and
 * from the menu that records its end entries. That record is shared by the races opened within one
 * test, so loops that check it empty it first. The last tests let bots run complete races from
 * fixed random seeds.
 */
#include "games/course_races/027_GravityRun/G027_GravityRun.h"

#include <gtest/gtest.h>

#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "framework/standings/Posiciones.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/course_races/027_GravityRun/CarreraGravedadFixture.h"

namespace N027_GravityRun {
namespace {

class G027_GravityRunTest : public CarreraGravedadFixture {
protected:
    const Posiciones& Standings() { return VariablesGlobales::instance->posicionesFinales[27]; }
    // The clock is the parent object of the first countdown text, so hiding it hides the text
    // along with it.
    engine::GameObject* Reloj() { return &Juego().textosCuentaAtras[0]->transform().parent()->gameObject(); }
    float CamaraX() { return Juego().cameraMain->transform().position().x; }
    // Reports the death straight to the race, without a fall. The runner keeps the position the
    // test gave him, which is what the ranking reads.
    void Matar(int n) { Juego().JugadorMuerto(Jugador(n)); }
};

struct NivelSingle {
    int nivel;
    float velocidad;
    int tramos;
    float segundos;
};

TEST_F(G027_GravityRunTest, SingleLevelSetsViewSpeedSectionsAndTimeToSurvive) {
    // The expected speed is 3.5 plus 0.1 per level and the time 25 s plus 5 s per level, so level
    // 30 gives 6.5 and 175 s.
    for (const NivelSingle caso : {NivelSingle{1, 3.6f, 2, 30}, NivelSingle{2, 3.7f, 2, 35},
                                   NivelSingle{3, 3.8f, 3, 40}, NivelSingle{30, 6.5f, 12, 175}}) {
        SCOPED_TRACE(caso.nivel);
        G027_GravityRun& juego = Single(caso.nivel);
        EXPECT_NEAR(juego.velocidadCamara, caso.velocidad, 1e-4f);
        EXPECT_EQ(juego.cadena.tramoMaximo, caso.tramos);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, caso.segundos);
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, std::to_string(int(caso.segundos)));
        EXPECT_TRUE(Reloj()->activeSelf());
        EXPECT_EQ(juego.Total(), 6);
        EXPECT_EQ(juego.plazas().humanos, 1);
        EXPECT_FALSE(Jugador(0).bot);
        for (int n = 1; n < 6; ++n) EXPECT_TRUE(Jugador(n).bot);
    }
}

TEST_F(G027_GravityRunTest, DeviceSeatsHumansThenBotsUpToSixAndHidesTheTimer) {
    struct Caso {
        int humanos, bots, totales;
    };
    // Humans are seated first and bots fill what is left of six places: 3 humans and 4 bots asked
    // for give 6 runners, of whom 3 are bots.
    for (const Caso caso : {Caso{2, 4, 6}, Caso{3, 4, 6}, Caso{6, 6, 6}, Caso{1, 0, 1}, Caso{4, 1, 5}}) {
        SCOPED_TRACE(caso.humanos * 10 + caso.bots);
        G027_GravityRun& juego = Device(caso.humanos, caso.bots);
        EXPECT_EQ(juego.Total(), caso.totales);
        EXPECT_FLOAT_EQ(juego.velocidadCamara, 3.6f);
        // Unlike a Single level, which is limited to its first sections, a Device race may use the
        // whole list from the start.
        EXPECT_EQ(juego.cadena.tramoMaximo, int(juego.cadena.listaTramos.size()));
        EXPECT_FALSE(Reloj()->activeSelf());
        for (int n = 0; n < caso.totales; ++n) {
            // Humans hold the low numbers, so with 3 of them runner 2 is "Player2" and runner 3 is
            // "Player3Bot".
            EXPECT_EQ(Jugador(n).bot, n >= caso.humanos);
            EXPECT_EQ(Jugador(n).gameObject().name,
                      "Player" + std::to_string(n) + (n >= caso.humanos ? "Bot" : ""));
        }
    }
}

TEST_F(G027_GravityRunTest, RunnersStartOnePerRowWithTheirMarkerAndLooksDoNotRepeat) {
    G027_GravityRun& juego = Device(3, 3);
    std::vector<bool> filas(6, false);
    std::vector<bool> aspectos(6, false);
    for (int n = 0; n < 6; ++n) {
        const engine::Vector3 p = Jugador(n).transform().position();
        EXPECT_NEAR(p.x, juego.Bordes().izquierdo + 2.f, 1e-3f);
        // Rows are 1.2 apart, counted up from y = -3.5: a runner at y = -1.1 gives 2.4 / 1.2,
        // which is row 2. Rounding absorbs small float errors, and the two assertions keep the
        // index inside the vectors.
        const int fila = int(std::lround((p.y + 3.5f) / 1.2f));
        ASSERT_GE(fila, 0);
        ASSERT_LT(fila, 6);
        EXPECT_FALSE(filas[size_t(fila)]);
        filas[size_t(fila)] = true;
        // Markers are ordered by row, not by player, so the child index is the row while the
        // colour belongs to the runner standing there.
        const auto* marca = juego.contadorInicialGO->transform().GetChild(fila)->gameObject().GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(marca->color, VariablesGlobales::instance->ColorJugador(n));
        aspectos[size_t(juego.arrayAnimaciones[size_t(n)])] = true;
    }
    // Six runners share six looks, so a repeated look would leave another one unseen and fail
    // here.
    for (bool visto : aspectos) EXPECT_TRUE(visto);
    EXPECT_NEAR(juego.contadorInicialGO->transform().position().x, juego.Bordes().izquierdo + 2.6f, 1e-3f);
}

TEST_F(G027_GravityRunTest, PeoplesRunnersAreDrawnOverEveryBot) {
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single ? "single" : "device");
        G027_GravityRun& juego = single ? Single(1) : Device(2, 3);
        // Collects the sorting order of every renderer under a runner. Passing true includes
        // inactive children, so parts hidden at this moment are compared as well.
        const auto ordenes = [&](int n) {
            std::vector<int> orden;
            for (const engine::Renderer* dibujo : Jugador(n).gameObject().GetComponentsInChildren<engine::Renderer>(true))
                orden.push_back(dibujo->sortingOrder);
            return orden;
        };
        const int humanos = single ? 1 : 2;
        for (int h = 0; h < humanos; ++h)
            for (int b = humanos; b < juego.Total(); ++b) {
                const std::vector<int> humano = ordenes(h), bot = ordenes(b);
                ASSERT_EQ(humano.size(), bot.size());
                ASSERT_FALSE(humano.empty());
                // Each part of the runner over every part of a bot, its own parts in their usual order.
                EXPECT_GT(*std::min_element(humano.begin(), humano.end()), *std::max_element(bot.begin(), bot.end()));
                // Both runners list their parts in the same sequence, so a constant difference
                // part by part shows that the human was shifted as a whole.
                for (size_t k = 0; k < humano.size(); ++k) EXPECT_EQ(humano[k] - bot[k], G027_GravityRun::kDelanteHumanos);
            }
    }
}

TEST_F(G027_GravityRunTest, CountdownShowsThreeTwoOneThenPlayStartsAndTheViewMoves) {
    G027_GravityRun& juego = Device(2, 2);
    engine::Text* cuenta = juego.panelContadorGO->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    const float inicioX = CamaraX();
    EXPECT_TRUE(juego.panelContadorGO->activeSelf());
    int mostradas = 0;
    // Each active marker adds one: four runners leave four of the six markers showing.
    for (int k = 0; k < 6; ++k) mostradas += juego.contadorInicialGO->transform().GetChild(k)->gameObject().activeSelf();
    EXPECT_EQ(mostradas, 4);
    const int secciones = juego.cadena.tramosGO->transform().childCount();
    for (const char* esperado : {"3", "2", "1"}) {
        EXPECT_EQ(cuenta->text, esperado);
        EXPECT_FALSE(juego.jugando);
        // Each digit lasts one second. The checks are made at 0.95 s, just before the change, and
        // the remaining 0.05 s brings the next digit for the following pass.
        StepSeconds(0.95f);
        // The view and the chain stand still while counting.
        EXPECT_FLOAT_EQ(CamaraX(), inicioX);
        EXPECT_EQ(juego.cadena.tramosGO->transform().childCount(), secciones);
        StepSeconds(0.05f);
    }
    // Two spare frames keep rounding in the summed steps from deciding whether the countdown has
    // ended.
    StepFrames(2);
    EXPECT_TRUE(juego.jugando);
    EXPECT_FALSE(juego.panelContadorGO->activeSelf());
    EXPECT_FALSE(juego.contadorInicialGO->activeSelf());
    StepSeconds(1.f);
    EXPECT_GT(CamaraX(), inicioX + 3.f);
}

TEST_F(G027_GravityRunTest, ViewSpeedRisesEveryTenSecondsOfPlay) {
    G027_GravityRun& juego = Single(1);
    // Steered as a bot, the human stays alive without input; his death would stop play before the
    // second rise.
    Jugador(0).bot = true;
    PasarCuentaAtras();
    // PasarCuentaAtras has already used about 0.1 s of play, so this stops near 9.9 s, just short
    // of the first rise. The next 0.4 s crosses ten seconds and adds 0.12, and ten seconds more
    // add the same again.
    StepSeconds(9.8f);
    EXPECT_FLOAT_EQ(juego.velocidadCamara, 3.6f);
    StepSeconds(0.4f);
    EXPECT_NEAR(juego.velocidadCamara, 3.72f, 1e-4f);
    StepSeconds(10.f);
    ASSERT_TRUE(juego.jugando);
    EXPECT_NEAR(juego.velocidadCamara, 3.84f, 1e-4f);
}

TEST_F(G027_GravityRunTest, ViewIsPulledToTheLeaderButNeverBack) {
    G027_GravityRun& juego = Device(2, 0);
    PasarCuentaAtras();
    const float centro = CamaraX();
    Jugador(1).transform().SetPosition({centro + 4.f, -3.5f, 0});
    StepFrames(1);
    // A single frame is enough for the view to catch up with a leader 4 units past its centre. The
    // margin covers his own movement during that frame.
    EXPECT_NEAR(CamaraX(), Jugador(1).transform().position().x, 0.2f);
    EXPECT_NEAR(juego.Bordes().izquierdo, CamaraX() - (juego.Bordes().derecho - juego.Bordes().izquierdo) / 2, 0.01f);
}

TEST_F(G027_GravityRunTest, RemainingTimeIsRoundedUpAndTheLevelIsWonWhenItReachesZero) {
    G027_GravityRun& juego = Single(1);
    PasarCuentaAtras();
    // One frame from here leaves 0.2 s, which must show as "1" and not "0" while play still goes
    // on.
    juego.tiempoTranscurrido = juego.tiempoLimite - 0.2f - 1.f / 60.f;
    StepFrames(1);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "1");
    EXPECT_TRUE(juego.jugando);
    // Half a frame remains, so the next full frame passes the limit and wins the level.
    juego.tiempoTranscurrido = juego.tiempoLimite - 1.f / 120.f;
    StepFrames(1);
    EXPECT_FALSE(juego.jugando);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G027_GravityRunTest, DeviceEndsWhenAllHumansButOneHaveDied) {
    struct Caso {
        int humanos, bots;
        std::vector<int> muertes;
        int muertesHastaFin;  // 0: never ends
    };
    const Caso casos[] = {
        {2, 3, {2, 3, 4, 0}, 4},  // bot deaths never end it; the first human death does
        {3, 2, {0, 3, 1}, 3},     // three humans: the second human death
        {1, 3, {2}, 1},           // one human: any first death
        {1, 0, {0}, 1},
        {2, 2, {2, 3}, 0},
        {3, 2, {0, 0, 1}, 3},     // a death reported twice counts once
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::PrintToString(caso.muertes));
        menu.llamadas.clear();
        G027_GravityRun& juego = Device(caso.humanos, caso.bots);
        PasarCuentaAtras();
        int muertes = 0;
        for (int n : caso.muertes) {
            Matar(n);
            // Counts reports, not runners, so in the case with runner 0 given twice the end is
            // expected at the third report although only two humans have died.
            ++muertes;
            EXPECT_FALSE(Jugador(n).gameObject().activeSelf());
            EXPECT_EQ(juego.jugando, caso.muertesHastaFin == 0 || muertes < caso.muertesHastaFin);
        }
        EXPECT_EQ(menu.llamadas.size(), caso.muertesHastaFin == 0 ? 0u : 1u);
    }
}

TEST_F(G027_GravityRunTest, DeviceRanksHumansByXWithHiddenScoresCountedForTheTournament) {
    G027_GravityRun& juego = Device(3, 2);
    PasarCuentaAtras();
    // Measured from the left edge of the view, so the positions set below lie on the visible track
    // wherever the camera has got to.
    const float x = juego.Bordes().izquierdo + 5.f;
    // Player 2 fell off ahead of the survivor; players 0 and 1 are level.
    Jugador(2).transform().SetPosition({x + 3.f, 5.5f, 0});
    Matar(2);
    Jugador(0).transform().SetPosition({x, -3.5f, 0});
    Jugador(1).transform().SetPosition({x, -3.5f, 0});
    engine::LogCapture registro;
    // Runner 3 is a bot, so this second death leaves play running. With three humans, it is the
    // death of player 1 that leaves one alive and ends the race.
    Matar(3);
    EXPECT_TRUE(juego.jugando);
    Matar(1);
    EXPECT_FALSE(juego.jugando);
    EXPECT_TRUE(registro.Contains("Fin Juego Device"));
    // Three entries for five runners: bots get no place in the standings.
    ASSERT_EQ(Standings().listaPosiciones.size(), 3u);
    EXPECT_EQ(Standings().listaPosiciones[0].jugador, 2);
    EXPECT_EQ(Standings().listaPosiciones[1].jugador, 0);
    EXPECT_EQ(Standings().listaPosiciones[2].jugador, 1);
    // The score is the x where the runner died, so player 2 wins although he was the first to
    // fall.
    EXPECT_FLOAT_EQ(Standings().listaPosiciones[0].puntuacion, x + 3.f);
    EXPECT_TRUE(Standings().puntuacionOculta);
    EXPECT_TRUE(Standings().contarPuntuacionTorneo);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    // A death after the end changes nothing.
    Matar(0);
    EXPECT_TRUE(Jugador(0).gameObject().activeSelf());
    EXPECT_EQ(menu.llamadas.size(), 1u);
}

TEST_F(G027_GravityRunTest, SingleDeathOffersOneContinueThatBringsRunnerZeroBack) {
    G027_GravityRun& juego = Single(2);
    PasarCuentaAtras();
    // Gives the trails time to gain points and the timer time to advance, so the checks after the
    // continue have something to compare.
    StepSeconds(4.f);
    Matar(3);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
    // Turns him over before he dies, so that a continue which reset his gravity would be noticed.
    Jugador(0).CambiarGravedad();
    const float temporizador = juego.tiempoTranscurrido;
    // He has left a trail behind him by now.
    for (const engine::TrailRenderer* estela : Jugador(0).GetComponentsInChildren<engine::TrailRenderer>(true))
        ASSERT_GT(estela->positionCount(), 0);
    const float velocidad = juego.velocidadCamara;
    Matar(0);
    EXPECT_FALSE(juego.jugando);
    ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});

    menu.Juego()->ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    // This count is what the second death meets: the one continue is spent, so the end menu opens
    // in place of another offer.
    EXPECT_EQ(juego.numRewarded, 1);
    PlayerGravity& humano = Jugador(0);
    EXPECT_TRUE(humano.gameObject().activeSelf());
    // He returns at the centre of the view, not where he died, at height 0.
    EXPECT_NEAR(humano.transform().position().x, CamaraX(), 1e-4f);
    EXPECT_FLOAT_EQ(humano.transform().position().y, 0.f);
    // Gravity and orientation as when he died; the timer and the speed go on from there.
    EXPECT_TRUE(Invertido(humano));
    EXPECT_LT(humano.SignoOrientacion(), 0.f);
    EXPECT_FLOAT_EQ(juego.tiempoTranscurrido, temporizador);
    // His trail starts afresh where he comes back: nothing streaks from where he fell.
    for (const engine::TrailRenderer* estela : humano.GetComponentsInChildren<engine::TrailRenderer>(true))
        EXPECT_EQ(estela->positionCount(), 0);
    // The speed-up waits ten seconds again.
    humano.bot = true;
    // About 4 s of play had passed before the death. A speed-up timer that carried on would fire
    // within these 9.5 s; a restarted one fires only in the second that follows.
    StepSeconds(9.5f);
    ASSERT_TRUE(juego.jugando);
    EXPECT_FLOAT_EQ(juego.velocidadCamara, velocidad);
    StepSeconds(1.f);
    EXPECT_NEAR(juego.velocidadCamara, velocidad + 0.12f, 1e-4f);
    humano.bot = false;

    Matar(0);
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

// Level 1 draws from its first two sections only; every bot must last the whole level. The human
// runs on the bots' look-ahead here so that the level runs to its end.
TEST_F(G027_GravityRunTest, BotsSurviveLevelOneForItsFullTime) {
    for (uint64_t semilla : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(semilla);
        menu.llamadas.clear();
        engine::Random::InitState(semilla);
        G027_GravityRun& juego = Single(1);
        Jugador(0).bot = true;
        // Play is also off during the countdown, so the elapsed time must be above zero before a
        // stop counts as the end. The limit of 40 s leaves room for 3 s of countdown and the 30 s
        // level.
        ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando && juego.tiempoTranscurrido > 0; }, 40.f));
        EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
        EXPECT_EQ(menu.ultimoMuerto, false);
        for (int n = 0; n < 6; ++n) EXPECT_TRUE(Jugador(n).gameObject().activeSelf()) << "runner " << n;
    }
}

// The headless report of a run: the shell's end menu writes one line; the same seed gives the same line.
TEST_F(G027_GravityRunTest, AHeadlessRunEndsWithTheSameStandingsLineForTheSameSeed) {
    std::vector<std::string> lineas;
    for (int vez = 0; vez < 2; ++vez) {
        // Each run as a fresh program: clocks, frame count and generator from the start.
        if (vez > 0) {
            TearDown();
            SetUp();
        }
        // SetUp has installed the recording menu again, so it is removed on each pass to let the
        // shell's own end menu receive the entry and print it.
        MenuFinJuego::Establecer(nullptr);
        shell::MenuJuegos::SetHeadlessReport(true, true);
        // Seeded before the race is opened, so that random choices made while building it repeat
        // too.
        engine::Random::InitState(77);
        G027_GravityRun& juego = Device(3, 3);
        testing::internal::CaptureStdout();
        // Nobody has died during the countdown, so asking for fewer runners left than started
        // keeps that pause from being taken for the end.
        CorrerHasta([&] { return !juego.jugando && juego.Quedan() < juego.Total(); }, 120.f);
        lineas.push_back(testing::internal::GetCapturedStdout());
    }
    // The report setting belongs to the shell and not to this fixture, so it is switched off for
    // the tests that run afterwards.
    shell::MenuJuegos::SetHeadlessReport(false, false);
    EXPECT_NE(lineas[0].find("\"entry\":\"AbrirMenuJuegoFinJuego\""), std::string::npos) << lineas[0];
    EXPECT_NE(lineas[0].find("\"standings\":[{\"player\""), std::string::npos) << lineas[0];
    EXPECT_EQ(lineas[0], lineas[1]);
}

}  // namespace
}  // namespace N027_GravityRun
