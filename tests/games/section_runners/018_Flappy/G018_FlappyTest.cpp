// The pipe game's controller as players meet it: the seats and level of each mode, the Single
// countdown with its continue, the Device end and ranking, the difficulty steps and the pipe pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/section_runners/018_Flappy/FlappyFixture.h"

namespace N018_Flappy {
namespace {

// Plays the whole pipe game scene in simulated time and checks what its controller does. A test
// opens a game through the fixture, by level in Single or by humans and bots in Device, then
// either lets frames run or reports deaths straight to Morir. Results are read from the
// controller's own fields, from the flappers and from the menu entries recorded in order. Nobody
// presses a button here, so tests that need a human alive past the four-second start blink make
// him untouchable first.
class G018_FlappyTest : public FlappyFixture {};

TEST_F(G018_FlappyTest, ASingleLevelSetsTheTimeThePipeIntervalAndTheGap) {
    struct Caso {
        int nivel;
        float segundos, distancia, hueco;
    };
    for (const Caso c : {Caso{1, 35, 3, 3}, Caso{2, 40, 2.95f, 2.96f}, Caso{10, 80, 2.55f, 2.64f},
                         Caso{20, 130, 2.05f, 2.24f}, Caso{30, 180, 1.55f, 1.84f}}) {
        SCOPED_TRACE(c.nivel);
        G018_Flappy& juego = Single(c.nivel);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_NEAR(juego.distanciaTuberias, c.distancia, 1e-5f);
        EXPECT_NEAR(juego.huecoMinimo, c.hueco, 1e-5f);
        EXPECT_EQ(juego.textosCuentaAtras[0]->text, std::to_string(int(c.segundos)));
        EXPECT_TRUE(juego.textosCuentaAtras[0]->transform().parent()->gameObject().activeSelf());
        // The human and five bots.
        ASSERT_EQ(juego.Total(), 6);
        EXPECT_EQ(Jugador(0).gameObject().name, "Player0");
        EXPECT_FALSE(Jugador(0).bot);
        for (int n = 1; n < 6; ++n) EXPECT_EQ(Jugador(n).gameObject().name, "Player" + std::to_string(n) + "Bot");
    }
}

// Humans take the first seats and bots fill what is left of six: 4 + 4 asks for eight, so only two
// bots sit down, and 6 + 2 leaves no room for one.
TEST_F(G018_FlappyTest, DeviceSeatsTheHumansAndTheBotsAskedWithinSixAndHidesTheCountdown) {
    struct Caso {
        int humanos, bots, total;
    };
    for (const Caso c : {Caso{2, 3, 5}, Caso{4, 4, 6}, Caso{6, 2, 6}, Caso{1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.humanos) + "+" + std::to_string(c.bots));
        G018_Flappy& juego = ConBots(c.humanos, c.bots);
        EXPECT_EQ(juego.Total(), c.total);
        for (int n = 0; n < c.total; ++n) EXPECT_EQ(Jugador(n).bot, n >= c.humanos) << n;
        EXPECT_FLOAT_EQ(juego.distanciaTuberias, 3);
        EXPECT_FLOAT_EQ(juego.huecoMinimo, 3);
        EXPECT_FALSE(juego.textosCuentaAtras[0]->transform().parent()->gameObject().activeSelf());
        // Bots get no button, so the count follows the humans and not the total.
        EXPECT_EQ(juego.controlBotones->NumeroMandos(), c.humanos);
    }
}

TEST_F(G018_FlappyTest, TheRowStandsInRandomOrderPointEightApartFromTheLeft) {
    G018_Flappy& juego = Single(1);
    std::vector<float> xs;
    for (int n = 0; n < 6; ++n) xs.push_back(Jugador(n).transform().position().x - juego.Bordes().izquierdo);
    // The seats are shuffled along the row, so the distances are sorted before comparing.
    // Neighbours differ by 0.8, which puts the last 5 x 0.8 = 4 from the first, whoever stands
    // there.
    std::vector<float> ordenadas = xs;
    std::sort(ordenadas.begin(), ordenadas.end());
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(ordenadas[size_t(k)] - ordenadas[0], 0.8f * float(k), 1e-4f);
    EXPECT_GT(ordenadas[0], 1.f);
    EXPECT_LT(ordenadas[5], 0.5f * (juego.Bordes().derecho - juego.Bordes().izquierdo));
}

TEST_F(G018_FlappyTest, TheFirstPairReachesTheRowWithinNineSeconds) {
    G018_Flappy& juego = Single(1);
    // Left alone he would drop and die once the blink ends, and about two seconds later the Single
    // game would stop.
    Intocable(0);
    float frente = -1e9f;
    for (int n = 0; n < 6; ++n) frente = std::max(frente, Jugador(n).transform().position().x);
    ASSERT_EQ(juego.tuberiasGO->transform().childCount(), 1);
    // The reference turns false when the pair is destroyed, so the condition below can test it
    // before reading a position.
    engine::Ref<engine::GameObject> primero = &juego.tuberiasGO->transform().GetChild(0)->gameObject();
    const float inicio = engine::Time::time();
    // The pair's pipes are a unit wide and the flappers 0.4 in radius.
    ASSERT_TRUE(CorrerHasta([&] { return !primero || primero->transform().position().x < frente + 0.9f; }, 12));
    EXPECT_LT(engine::Time::time() - inicio, 9.f);
}

TEST_F(G018_FlappyTest, TheSingleCountdownShowsWholeSecondsRoundedUpAndIsWonWhenItReachesZero) {
    G018_Flappy& juego = Single(1);
    Intocable(0);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "35");
    // 35 - 0.5 = 34.5 still shows 35, and one second more leaves 33.5, shown as 34.
    StepSeconds(0.5f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "35");
    StepSeconds(1.f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "34");
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 40));
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "0");
    // The slack is a frame and a half at 60 per second, as the end can only be noticed on a frame.
    EXPECT_NEAR(juego.tiempoTranscurrido, 35.f, 1.5f / 60.f);
    // Comparing the whole list also proves that the menu opened just once and that no continue was
    // offered.
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
    EXPECT_FALSE(juego.jugando);
}

TEST_F(G018_FlappyTest, ASingleDeathStopsTheCountdownOffersTheContinueAndTheCountdownGoesOnAfterIt) {
    G018_Flappy& juego = Single(1);
    Intocable(0);
    ASSERT_TRUE(CorrerHasta([&] { return juego.SegundosRestantes() == 10; }, 30));
    // He flies into a pipe.
    Jugador(0).FinParpadear();
    // The gap's centre goes five above him. With a gap of 3 its lower edge is 3.5 above, so he
    // stands inside the lower pipe and the next steps report the contact.
    Tuberia& par = Par(Jugador(0).transform().position().x, Jugador(0).transform().position().y + 5);
    (void)par;
    StepFrames(2);
    ASSERT_FALSE(juego.EnJuego(0));
    EXPECT_TRUE(juego.pararContador);
    // 1.8 s and then 0.3 s bracket the two-second wait between the death and the menu.
    StepSeconds(1.8f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "10");
    EXPECT_TRUE(menu.llamadas.empty());
    EXPECT_TRUE(juego.jugando);  // pipes and bots go on meanwhile
    StepSeconds(0.3f);
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    EXPECT_FALSE(juego.jugando);

    // Continuing puts the same seat back in play, with a new four-second blink, its gravity
    // restored and its button shown again.
    juego.ContinuarJuego();
    JugadorFlappy& yo = Jugador(0);
    EXPECT_TRUE(yo.parpadeando);
    EXPECT_NEAR(yo.finParpadeo - engine::Time::time(), 4.f, 1e-3f);
    EXPECT_FLOAT_EQ(yo.rb->gravityScale(), 2.f);
    EXPECT_TRUE(juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(0))->gameObject().activeSelf());
    Intocable(0);
    // With just under 10 s left, half a second leaves about 9.5, shown as 10, and another second
    // about 8.5, shown as 9. A countdown that had run on during the two-second wait would already
    // show less.
    StepSeconds(0.5f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "10");
    StepSeconds(1.f);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "9");
    // The second death shows the loss: no second continue.
    yo.FinParpadear();
    juego.Morir(yo.gameObject());
    StepSeconds(2.1f);
    // The list still holds the earlier continue entry, so just the last one is compared.
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
}

TEST_F(G018_FlappyTest, ThreeHumansEndAtTheSecondHumanDeathWithTheSurvivorFirstAndHiddenScores) {
    // Seats 0 to 2 are human, 3 and 4 are bots.
    G018_Flappy& juego = ConBots(3, 2);
    StepFrames(1);
    juego.Morir(Jugador(4).gameObject());  // a bot's death ends nothing
    juego.Morir(Jugador(1).gameObject());
    StepSeconds(0.5f);
    EXPECT_TRUE(menu.llamadas.empty());
    // One human is left standing, which ends the game without waiting for a frame. The order
    // becomes survivor 2, then 0, then 1: the later a human falls, the higher he ranks.
    juego.Morir(Jugador(0).gameObject());
    // Later deaths in the same step: a bot, then the survivor himself.
    juego.Morir(Jugador(3).gameObject());
    juego.Morir(Jugador(2).gameObject());
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_EQ(Orden(), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // The survivor's score stands strictly above the last death's, so the tournament tells them apart.
    EXPECT_GT(Tabla().listaPosiciones[0].puntuacion, Tabla().listaPosiciones[1].puntuacion);
    // Deaths reported after the end are ignored, so the survivor still counts as in play, with his
    // gravity switched off.
    EXPECT_TRUE(juego.EnJuego(2));
    EXPECT_FLOAT_EQ(Jugador(2).rb->gravityScale(), 0.f);
}

TEST_F(G018_FlappyTest, TheDeviceEndAddsTournamentPointsOnceWhenMoreDeathsFollowInTheSameStep) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 2;
    globales.numeroBots = 2;
    // The shell's own end menu, which adds the tournament points.
    MenuFinJuego::Establecer(nullptr);
    G018_Flappy& juego = Abrir();
    StepFrames(1);
    juego.Morir(Jugador(0).gameObject());
    juego.Morir(Jugador(2).gameObject());
    juego.Morir(Jugador(1).gameObject());
    // -1 stands for a player with no row in the tournament table; with neither player listed, the
    // strict comparison below fails.
    auto puntos = [&](int n) {
        for (const ElementoPosicion& e : globales.TorneoActual().DevolverPosiciones().listaPosiciones)
            if (e.jugador == n) return e.puntuacion;
        return -1.f;
    };
    // Read after the end but before the last bot dies: if that death added the result again, the
    // totals would no longer match these.
    const float survivor = puntos(1), caido = puntos(0);
    EXPECT_GT(survivor, caido);
    juego.Morir(Jugador(3).gameObject());
    StepFrames(2);
    EXPECT_EQ(puntos(1), survivor);
    EXPECT_EQ(puntos(0), caido);
}

// Two bot deaths leave the game running. The human's own death ends it, and the ranking lists seat
// 0 alone, without the bots that fell before him.
TEST_F(G018_FlappyTest, OneHumanAmongBotsEndsAtHisOwnDeathRankedAlone) {
    G018_Flappy& juego = ConBots(1, 3);
    StepFrames(1);
    juego.Morir(Jugador(1).gameObject());
    juego.Morir(Jugador(2).gameObject());
    StepFrames(1);
    EXPECT_TRUE(menu.llamadas.empty());
    EXPECT_TRUE(juego.jugando);
    juego.Morir(Jugador(0).gameObject());
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuJuegoFinJuego"});
    EXPECT_EQ(Orden(), std::vector<int>{0});
}

TEST_F(G018_FlappyTest, ADeathReportedTwiceCountsOnce) {
    G018_Flappy& juego = ConBots(3, 0);
    StepFrames(1);
    juego.Morir(Jugador(1).gameObject());
    // With three humans two deaths end the game, so counting seat 1 twice would open the menu as
    // well as lower the number left.
    juego.Morir(Jugador(1).gameObject());
    EXPECT_EQ(juego.Total() - juego.Quedan(), 1);
    EXPECT_TRUE(menu.llamadas.empty());
}

TEST_F(G018_FlappyTest, DeviceDifficultyStepsEveryTenSecondsAndStopsAtItsFloor) {
    G018_Flappy& juego = ConBots(2, 0);
    Intocable(0);
    Intocable(1);
    // Five steps fall within 50.5 s, the half second keeping clear of the fifth one's edge. They
    // take 5 x 0.13 = 0.65 off the interval and 5 x 0.08 = 0.4 off the gap, both from 3.
    StepSeconds(50.5f);
    EXPECT_NEAR(juego.distanciaTuberias, 2.35f, 1e-4f);
    EXPECT_NEAR(juego.huecoMinimo, 2.6f, 1e-4f);
    // Far more calls than needed: at those steps seven bring the interval from 2.35 to 1.55 and
    // ten the gap from 2.6 to 1.84, so the rest exercise the clamp.
    for (int k = 0; k < 40; ++k) juego.ActualizarDificultad();
    EXPECT_FLOAT_EQ(juego.distanciaTuberias, G018_Flappy::kDistanciaMinima);
    EXPECT_FLOAT_EQ(juego.huecoMinimo, G018_Flappy::kHuecoMinimoLimite);
    // At the floor the pairs still come one by one, 1.55 s apart, with a gap wider than two flappers.
    std::vector<float> llegadas;
    float previa = juego.proximaTuberia;
    // A change of proximaTuberia marks a new pair, since the next time is set when one is made.
    // The result is not needed, as the count is asserted below.
    CorrerHasta(
        [&] {
            if (juego.proximaTuberia != previa) llegadas.push_back(engine::Time::time());
            previa = juego.proximaTuberia;
            return llegadas.size() == 3;
        },
        6);
    ASSERT_EQ(llegadas.size(), 3u);
    // The first arrival was scheduled before the floor was forced, so the spacing is taken between
    // the second and the third.
    EXPECT_NEAR(llegadas[2] - llegadas[1], 1.55f, 1.5f / 60.f);
    EXPECT_GT(juego.huecoMinimo, 4 * 0.4f);
}

// A step that would leave the band is taken the other way instead. From 2 going up by 0.5 the
// centre would reach 2.5, past H = 2, so it goes down to 1.5; from -1 up by 2 it lands on 1,
// inside, and keeps its direction.
TEST_F(G018_FlappyTest, TheGapsWalkWithinTheBandAndTurnBackAtItsEdges) {
    struct Caso {
        float anterior, paso;
        bool sube;
        float esperado;
    };
    // H = 2 at a gap of 3.
    for (const Caso c : {Caso{2, 0.5f, true, 1.5f}, Caso{0, 1, true, 1}, Caso{-2, 0.5f, false, -1.5f},
                         Caso{0, 1, false, -1}, Caso{1.8f, 0.5f, false, 1.3f}, Caso{-1, 2, true, 1}})
        EXPECT_FLOAT_EQ(Tuberia::SiguientePosicion(c.anterior, c.paso, c.sube, 2), c.esperado)
            << c.anterior << " " << c.paso << " " << c.sube;

    for (int nivel : {1, 30}) {
        SCOPED_TRACE(nivel);
        G018_Flappy& juego = Single(nivel);
        // With the game stopped the controller makes no pairs of its own, so each pass below adds
        // exactly the one it asks for.
        juego.jugando = false;
        StepFrames(1);  // the first pair, made on the first frame, takes its place
        const float banda = 3.5f - juego.huecoMinimo / 2;
        for (int k = 0; k < 200; ++k) {
            // Must be read before SpawnTuberia, which moves it on to the new pair's height.
            const float anterior = juego.posicionAnterior;
            juego.SpawnTuberia();
            StepFrames(1);
            // New pairs are appended, so the last child is the one just made.
            const engine::Transform& par = *juego.tuberiasGO->transform().GetChild(juego.tuberiasGO->transform().childCount() - 1);
            const float centro = par.position().y;
            ASSERT_LE(std::fabs(centro), banda + 1e-4f);
            const float paso = std::fabs(centro - anterior);
            ASSERT_GE(paso, 0.5f - 1e-4f);
            // The longest step is the distance to the farther edge less 1. With a band of 2, a
            // centre at 0 moves at most 1 and a centre at 2 at most 3.
            ASSERT_LE(paso, banda + std::fabs(anterior) - 1 + 1e-4f);
            // The two pipes open the level's gap around the centre.
            EXPECT_NEAR(par.GetChild(1)->position().y - par.GetChild(0)->position().y, juego.huecoMinimo, 1e-4f);
        }
    }
}

TEST_F(G018_FlappyTest, PairsComeFromBeyondTheRightEdgeOnTheFirstFrameAndLeaveTwoBeyondTheLeft) {
    G018_Flappy& juego = ConBots(2, 0);
    ASSERT_EQ(juego.tuberiasGO->transform().childCount(), 1);
    const engine::Transform* par = juego.tuberiasGO->transform().GetChild(0);
    // Made 3 beyond the edge, the pair has already moved for one frame at 2 units per second.
    EXPECT_NEAR(par->position().x, juego.Bordes().derecho + 3 - 2.f / 60.f, 0.05f);
    // With two humans a single death would end the game before the pair had crossed the screen.
    Intocable(0);
    Intocable(1);
    engine::Ref<engine::GameObject> primero = &par->gameObject();
    // The position is gone once the pair is destroyed, so the last one seen is kept. The 0.05
    // allowed below covers one frame's travel, 2 / 60 = 0.033.
    float ultimaX = 0;
    ASSERT_TRUE(CorrerHasta(
        [&] {
            if (!primero) return true;
            ultimaX = primero->transform().position().x;
            return false;
        },
        30));
    EXPECT_LT(ultimaX, juego.Bordes().izquierdo - 2 + 0.05f);
    EXPECT_GT(ultimaX, juego.Bordes().izquierdo - 2 - 0.05f);
}

// The headless report of each mode: one line from the shell's end menu, the same for the same seed.
TEST_F(G018_FlappyTest, AHeadlessGameInEachModeEndsWithTheSameLineForTheSameSeed) {
    struct Caso {
        bool single;
        const char* entrada;
        int puestos;
    };
    // Nobody is made untouchable, so the idle humans fall after the blink. Device ranks its three
    // humans; in Single the first death leads to the continue offer, which has no ranking.
    for (const Caso caso : {Caso{false, "AbrirMenuJuegoFinJuego", 3}, Caso{true, "AbrirMenuRewarded", 0}}) {
        SCOPED_TRACE(caso.entrada);
        ComprobarLineaHeadless(
            18, caso.entrada, caso.puestos, [&]() -> G018_Flappy& { return caso.single ? Single(1) : ConBots(3, 3); },
            [&](G018_Flappy& juego) {
                // Either sign of the end stops the run, a frozen clock or a finished game; 60 s is
                // only the cap.
                CorrerHasta([&] { return engine::Time::timeScale() == 0 || (!juego.jugando); }, 60.f);
            });
    }
}

}  // namespace
}  // namespace N018_Flappy
