// The kill race's controller: the Single level table, whose kills count, the Device ranking by kills
// with ties, the clock's two ends and the continue's thirty seconds, the column of ships and the
// stream of enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "tests/games/shooters/014_Naves/NavesFixture.h"

namespace N014_Naves {
namespace {

// Drives the controller by hand: kills are reported through EnemigoMuerto instead of being shot,
// and the clock is moved close to its limit instead of waited out. Labels, scoreboards, the
// ranking and the recorded menu calls are then read back. The tests that report kills first run a
// frame and call Congelar, so that no real shot can add to the count. The last two leave the field
// running and check where ships and enemies appear.
class G014_NavesTest : public NavesFixture {};

TEST_F(G014_NavesTest, SingleLevelsSetTheClockTheKillsAndTheShotIntervals) {
    struct Caso {
        int nivel;
        float reloj;
        int muertes;
        float espacioNave;
        float esperaMinima;
    };
    // The rows lie on straight lines in the level n: clock 40 + 20n, kills 2 + 4n, ship interval
    // 0.69 + 0.06n, shortest enemy wait 1.08 - 0.08n. Level 5 gives 140, 22, 0.99 and 0.68.
    for (const Caso caso : {Caso{1, 60, 6, 0.75f, 1}, Caso{5, 140, 22, 0.99f, 0.68f}, Caso{10, 240, 42, 1.29f, 0.28f}}) {
        G014_Naves& juego = Single(caso.nivel);
        StepFrames(1);
        EXPECT_EQ(juego.Total(), 6) << "the human and five bots at every level";
        EXPECT_FLOAT_EQ(juego.tiempoLimite, caso.reloj);
        EXPECT_EQ(juego.single_enemigosTotales, caso.muertes);
        EXPECT_EQ(juego.textNaves->text, "0 / " + std::to_string(caso.muertes));
        EXPECT_TRUE(juego.panelNaves->activeInHierarchy());
        EXPECT_FALSE(juego.marcadores->gameObject().activeInHierarchy());
        for (int n = 0; n < 6; ++n) EXPECT_NEAR(Nave(n).espacioBalas, caso.espacioNave, 1e-4f) << "level " << caso.nivel;
        float menor = 10, mayor = 0;
        // The wait is drawn at random, so 400 draws must stay inside a range two seconds wide and
        // also come within 0.1 of both ends. At level 10 that range is 0.28 to 2.28; a narrower
        // one would pass the outer bounds but fail the inner ones.
        for (int k = 0; k < 400; ++k) {
            const float e = juego.EsperaDisparoEnemigo();
            menor = std::min(menor, e);
            mayor = std::max(mayor, e);
        }
        EXPECT_GE(menor, caso.esperaMinima - 1e-4f);
        EXPECT_LE(mayor, caso.esperaMinima + 2 + 1e-4f);
        EXPECT_LT(menor, caso.esperaMinima + 0.1f);
        EXPECT_GT(mayor, caso.esperaMinima + 1.9f);
    }
}

TEST_F(G014_NavesTest, OnlyTheHumansKillsCountInSingleAndTheTargetWinsTheLevel) {
    G014_Naves& juego = Single(1);
    StepFrames(1);
    Congelar();
    // Ships 1 to 5 are the bots; a kill by each must leave the level's counter at 0.
    for (int n = 1; n < 6; ++n) juego.EnemigoMuerto(n);
    EXPECT_EQ(juego.single_enemigosMuertos, 0);
    for (int k = 0; k < 5; ++k) juego.EnemigoMuerto(0);
    EXPECT_EQ(juego.textNaves->text, "5 / 6");
    EXPECT_TRUE(menu.llamadas.empty());
    // The sixth kill meets level 1's target and opens the end menu at once, with the clock still
    // running. A false ultimoMuerto marks the win; running out of time gives true.
    juego.EnemigoMuerto(0);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
    juego.EnemigoMuerto(0);
    EXPECT_EQ(juego.single_enemigosMuertos, 6) << "nothing counts after the end";
}

TEST_F(G014_NavesTest, TheSingleClockOffersTheContinueWhichGivesThirtySecondsAndKeepsTheKills) {
    G014_Naves& juego = Single(3);
    StepFrames(1);
    Congelar();
    juego.EnemigoMuerto(0);
    juego.EnemigoMuerto(0);
    // Half a second is left, so the one-second step crosses the limit.
    juego.tiempoTranscurrido = juego.tiempoLimite - 0.5f;
    StepSeconds(1);
    ASSERT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
    juego.ContinuarJuego();
    StepFrames(1);
    EXPECT_TRUE(juego.jugando);
    // The thirty seconds replace the level's limit instead of being added to it, and the label
    // reading 30 shows that the elapsed time starts again too.
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 30);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "30");
    EXPECT_EQ(juego.single_enemigosMuertos, 2);
    // The second time out ends the level as lost: the continue is offered once per game.
    StepSeconds(31);
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
}

TEST_F(G014_NavesTest, DeviceRanksTheHumansByKillsTiesByPlayerNumberSharingTournamentPoints) {
    G014_Naves& juego = ConBots(3, 2);
    StepFrames(1);
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 120);
    EXPECT_FALSE(juego.panelNaves->activeInHierarchy());
    Congelar();
    // Player 2 gets to three kills before player 1, yet player 1 must rank first: a tie goes to
    // the lower number, not to whoever scored earlier.
    for (int k = 0; k < 3; ++k) juego.EnemigoMuerto(2);
    for (int k = 0; k < 3; ++k) juego.EnemigoMuerto(1);
    juego.EnemigoMuerto(0);
    for (int k = 0; k < 9; ++k) juego.EnemigoMuerto(4);  // a bot: counted, never ranked
    EXPECT_EQ(juego.Muertos(4), 9);
    // Of three players, player 1 sits in slot 2.
    EXPECT_EQ(juego.marcadores->TextoDeAsiento(2), "3");
    juego.tiempoTranscurrido = juego.tiempoLimite - 0.2f;
    StepSeconds(0.5f);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // Entry 0 is player 1 with three kills and entry 2 is player 0 with one.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 3);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[2].puntuacion, 1);
}

TEST_F(G014_NavesTest, TheShipsStandOneUnitApartInAColumnAroundTheMiddle) {
    G014_Naves& juego = ConBots(2, 4);
    StepFrames(1);
    std::set<int> alturas;
    for (int n = 0; n < 6; ++n) {
        const engine::Vector3 p = Nave(n).transform().position();
        EXPECT_NEAR(p.x, Nave(0).transform().position().x, 0.05f);
        // Heights from -2.5 to 2.5 become whole tenths from 0 to 50, and rounding absorbs a small
        // drift during the first frame. As a set drops duplicates, two ships at one height would
        // leave fewer than six entries.
        alturas.insert(int(std::lround((p.y + 2.5f) * 10)));
        EXPECT_EQ(Nave(n).gameObject().name, "Player" + std::to_string(n) + (n < 2 ? "" : "Bot"));
    }
    EXPECT_EQ(alturas, (std::set<int>{0, 10, 20, 30, 40, 50}));
    EXPECT_LT(Nave(0).transform().position().x, juego.bordeIzquierdo + 4);
}

TEST_F(G014_NavesTest, EnemiesComeEveryHalfSecondToASecondFromBeyondTheRightEdge) {
    G014_Naves& juego = ConBots(1, 0);
    std::vector<float> llegadas;
    // The enemies seen in the previous frame; one missing from it has just arrived, and its
    // position is checked before it has flown far.
    std::set<Enemigo*> antes;
    for (int f = 0; f < 60 * 10; ++f) {
        StepFrames(1);
        std::set<Enemigo*> ahora;
        for (Enemigo* e : Enemigos()) {
            ahora.insert(e);
            if (antes.count(e)) continue;
            llegadas.push_back(engine::Time::time());
            EXPECT_GT(e->transform().position().x, juego.bordeDerecho + 2.9f);
            EXPECT_LE(std::fabs(e->transform().position().y), 3.5f);
            EXPECT_EQ(e->gameObject().layer, 8);
        }
        antes = ahora;
        if (!juego.jugando) break;
    }
    ASSERT_GE(llegadas.size(), 10u);
    for (size_t k = 1; k < llegadas.size(); ++k) {
        // Arrivals are noticed once per frame, so a gap can be off by about a sixtieth of a
        // second; 0.02 covers that.
        EXPECT_GE(llegadas[k] - llegadas[k - 1], 0.5f - 0.02f);
        EXPECT_LE(llegadas[k] - llegadas[k - 1], 1.f + 0.02f);
    }
}

}  // namespace
}  // namespace N014_Naves
