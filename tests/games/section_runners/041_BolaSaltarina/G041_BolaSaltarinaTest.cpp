// The bouncing-ball race as players meet it: whole races in both modes, the level's track, the
// controller's seats and ends.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/controls/ControlBotones.h"
#include "platform/core/Random.h"
#include "shell/menus/MenuJuegos.h"
#include "games/common/TramosRunner.h"
#include "tests/games/section_runners/041_BolaSaltarina/BolaFixture.h"

namespace N041_BolaSaltarina {
namespace {

class G041_BolaSaltarinaTest : public BolaFixture {};

TEST_F(G041_BolaSaltarinaTest, CarefulPlayersCrossLevelOneOnBothSidesAndAllAreRanked) {
    G041_BolaSaltarina& juego = Device(6);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Bola(k).signo, k < 3 ? 1 : -1) << k;  // slots 3-5: the ceiling
    const bool acabado = CorrerHasta(
        [&] {
            Pilotar();
            return !menu.llamadas.empty();
        },
        90);
    ASSERT_TRUE(acabado);
    EXPECT_EQ(juego.Llegados(), 6);
    ASSERT_TRUE(menu.ultimosGanadores.has_value());
    EXPECT_EQ(*menu.ultimosGanadores, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const Posiciones& tabla = VariablesGlobales::instance->posicionesFinales[41];
    ASSERT_EQ(tabla.listaPosiciones.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(tabla.listaPosiciones[size_t(k)].jugador, k);  // equal scores: by player number
        EXPECT_FLOAT_EQ(tabla.listaPosiciones[size_t(k)].puntuacion, std::floor(juego.posicionMeta));
    }
}

TEST_F(G041_BolaSaltarinaTest, ASingleBallThatJumpsNothingDiesAndIsOfferedOneContinue) {
    G041_BolaSaltarina& juego = Single(1);
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 30));
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    const float xMuerte = Bola(0).transform().position().x;
    EXPECT_TRUE(Bola(0).finJuego);
    juego.ContinuarJuego();
    EXPECT_TRUE(Bola(0).resucitando);
    EXPECT_TRUE(juego.jugando);
    // Blinking, it rolls through what killed it; the next touch after the blink ends the level.
    ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, 60));
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
    EXPECT_GT(Bola(0).transform().position().x, xMuerte + 2);
}

TEST_F(G041_BolaSaltarinaTest, LevelOneLaysSectionOneFiveTimesAndEverySectionIsThere) {
    G041_BolaSaltarina& juego = Single(1);
    ASSERT_EQ(juego.listaTramos.size(), 12u);
    juego.jugando = false;
    while (!juego.metaColocada) juego.SpawnTramo();
    const engine::Transform& tramos = juego.tramosGO->transform();
    int unos = 0;
    for (int k = 1; k < tramos.childCount(); ++k) unos += tramos.GetChild(k)->gameObject().name == "Tramo1(Clone)";
    EXPECT_EQ(unos, 5);
    EXPECT_NE(tramos.GetChild(tramos.childCount() - 1)->gameObject().GetComponent<Comun::TramoFinal>(), nullptr);
    EXPECT_EQ(tramos.GetChild(0)->gameObject().GetComponent<Comun::Tramo00>()->disposiciones.size(), 3u);
}

// Section 6 opens level 6: its pit is too wide for jumps; the pad past its edge carries a ball
// across, on either side, with no tap at all.
TEST_F(G041_BolaSaltarinaTest, ThePadCarriesARollingBallOverTheWidePitOnBothSides) {
    G041_BolaSaltarina& juego = Device(2, 6);
    const engine::GameObject& tramo = juego.tramosGO->transform().GetChild(1)->gameObject();
    ASSERT_EQ(tramo.name, "Tramo6(Clone)");
    const float finHueco = tramo.transform().position().x + 16;
    bool lanzadas[2] = {false, false};
    ASSERT_TRUE(CorrerHasta(
        [&] {
            for (int k = 0; k < 2; ++k) lanzadas[k] = lanzadas[k] || Bola(k).turbo;
            return Bola(0).transform().position().x > finHueco + 2 && Bola(1).transform().position().x > finHueco + 2;
        },
        10));
    ASSERT_TRUE(CorrerHasta([&] { return Bola(0).grounded && Bola(1).grounded; }, 1));
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(lanzadas[k]) << k;
        EXPECT_FALSE(Bola(k).finJuego) << k;
        EXPECT_NEAR(std::fabs(Bola(k).transform().position().y), 3, 0.1f) << k;  // back on its lane
    }
}

TEST_F(G041_BolaSaltarinaTest, TheButtonsAreSetForThePlayersAndSwitchedOffAtTheEnd) {
    G041_BolaSaltarina& juego = Device(2);
    ASSERT_NE(juego.controlBotones, nullptr);
    EXPECT_EQ(juego.controlBotones->NumeroMandos(), 2);
    juego.Morir(1);
    EXPECT_FALSE(juego.controlBotones->BotonDeAsiento(juego.PosicionBoton(1))->gameObject().activeSelf());
    EXPECT_TRUE(juego.controlBotones->BotonDeAsiento(juego.PosicionBoton(0))->gameObject().activeSelf());
}

// The headless report of a careful race in each mode: the shell's end menu writes one line, every
// Device player is placed in it, and the same seed gives the same line.
TEST_F(G041_BolaSaltarinaTest, AHeadlessRaceInEachModeEndsWithTheSameLineForTheSameSeed) {
    struct Caso {
        bool single;
        const char* entrada;
        int puestos;
    };
    for (const Caso caso : {Caso{false, "AbrirMenuJuegoFinJuegoDeviceNiveles", 6}, Caso{true, "AbrirMenuFinJuegoSingle(false)", 0}}) {
        SCOPED_TRACE(caso.entrada);
        ComprobarLineaHeadless(
            41, caso.entrada, caso.puestos, [&]() -> G041_BolaSaltarina& { return caso.single ? Single(1) : Device(6); },
            [&](G041_BolaSaltarina& juego) {
                CorrerHasta(
                    [&] {
                        Pilotar();
                        return !juego.jugando;
                    },
                    90.f);
            });
    }
}

// Every section three times over, cleared by careful balls on the floor and on the ceiling.
class TramosBola : public BolaFixture, public testing::WithParamInterface<int> {};

TEST_P(TramosBola, CarefulBallsOnBothSidesClearTheSection) {
    G041_BolaSaltarina& juego = DeviceConFila(6, {GetParam(), GetParam(), GetParam()});
    const bool acabado = CorrerHasta(
        [&] {
            Pilotar();
            return !menu.llamadas.empty();
        },
        90);
    ASSERT_TRUE(acabado);
    EXPECT_EQ(juego.Llegados(), 6);
}

INSTANTIATE_TEST_SUITE_P(G041, TramosBola, testing::Range(1, 13));

// The first ten Single levels, each opening with a new section, won by a careful ball with no continue.
class NivelesBola : public BolaFixture, public testing::WithParamInterface<int> {};

TEST_P(NivelesBola, ACarefulBallWinsTheLevel) {
    G041_BolaSaltarina& juego = Single(GetParam());
    ASSERT_TRUE(CorrerHasta(
        [&] {
            Pilotar();
            return !juego.jugando;
        },
        90));
    EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
    EXPECT_EQ(menu.ultimoMuerto, false);
}

INSTANTIATE_TEST_SUITE_P(G041, NivelesBola, testing::Range(1, 11));

}  // namespace
}  // namespace N041_BolaSaltarina
