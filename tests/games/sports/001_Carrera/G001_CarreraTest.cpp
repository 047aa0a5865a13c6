// The tap race: the column at the right edge, one step a press, the finish, the ranking by place and
// the headless line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/sports/001_Carrera/BuildG001Scene.h"
#include "games/sports/001_Carrera/G001_Carrera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N001_Carrera {
namespace {

class G001_CarreraTest : public testing_support::EscenaJuegoFixture<G001_Carrera> {
protected:
    G001_CarreraTest() : EscenaJuegoFixture("G001_Carrera", BuildG001Scene) {}
    G001_Carrera& Juego() override { return *G001_Carrera::instance; }
    G001_Carrera& Carrera(int humanos) {
        ArrancarDevice(humanos).numeroBots = 3;
        return Abrir();
    }
    // A press of each of these seats together, one frame down, one frame up.
    void Tocar(const std::vector<int>& asientos) {
        for (int n : asientos) Pulsar(n);
        StepFrames(1);
        for (int n : asientos) Soltar(n);
        StepFrames(1);
    }
    float Y(int n) { return Juego().Jugador(n)->transform().position().y; }
};

TEST_F(G001_CarreraTest, TheRunnersStandAUnitApartAtTheRightEdgeCentredOnTheMiddleLine) {
    struct Caso {
        int n;
        std::vector<float> ys;
    };
    const Caso casos[] = {{2, {-0.5f, 0.5f}}, {3, {-0.5f, 0.5f, 1.5f}}, {4, {-1.5f, -0.5f, 0.5f, 1.5f}},
                          {6, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        G001_Carrera& juego = Carrera(c.n);
        // No bots, whatever the options say.
        ASSERT_EQ(juego.Total(), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(Y(i), c.ys[size_t(i)], 1e-5f);
            EXPECT_NEAR(juego.X(i), juego.bordeDerecho, 1e-5f);
            EXPECT_EQ(juego.Jugador(i)->name, std::to_string(i) + "_Jugador");
        }
        EXPECT_NEAR(juego.meta, juego.bordeIzquierdo + 0.4f, 1e-5f);
        EXPECT_NEAR(juego.metaGO->transform().position().x, juego.meta, 1e-5f);
    }
}

TEST_F(G001_CarreraTest, APressMovesItsRunnerOneStepAndHoldingDoesNothingMore) {
    G001_Carrera& juego = Carrera(2);
    const float desde = juego.X(0);
    Pulsar(0);
    StepFrames(30);
    EXPECT_NEAR(juego.X(0), desde - 0.1f, 1e-5f);
    Soltar(0);
    StepFrames(1);
    Tocar({0});
    Tocar({0});
    EXPECT_NEAR(juego.X(0), desde - 0.3f, 1e-4f);
    EXPECT_NEAR(juego.X(1), desde, 1e-5f);
}

TEST_F(G001_CarreraTest, TheFirstPastTheLineEndsTheRaceAndTheRankingGoesByPlace) {
    G001_Carrera& juego = Carrera(3);
    // Both 0 and 2 a step short of the line; 1 behind.
    const float hasta = juego.meta + 0.05f;
    for (int n : {0, 2}) juego.Jugador(n)->transform().SetPosition({hasta, Y(n), 0});
    Tocar({1});
    // The same frame for 0 and 2: the lower number crosses first, the other keeps his place.
    Tocar({0, 2});
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_LT(juego.X(0), juego.meta);
    EXPECT_NEAR(juego.X(2), hasta, 1e-5f);
    EXPECT_EQ(Orden(), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // The buttons are gone and nothing moves any more.
    EXPECT_FALSE(juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(1))->gameObject().activeSelf());
    const float antes = juego.X(1);
    Tocar({1});
    EXPECT_FLOAT_EQ(juego.X(1), antes);
}

TEST_F(G001_CarreraTest, RunnersWithAsManyPressesTieAndTheHigherNumberIsListedFirst) {
    G001_Carrera& juego = Carrera(3);
    for (int k = 0; k < 5; ++k) Tocar({0, 1});
    juego.Jugador(2)->transform().SetPosition({juego.meta + 0.05f, Y(2), 0});
    Tocar({2});
    EXPECT_EQ(Orden(), (std::vector<int>{2, 1, 0}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[1].puntuacion, Tabla().listaPosiciones[2].puntuacion);
}

TEST_F(G001_CarreraTest, AWholeRaceOfTapsEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(
        2, "AbrirMenuJuegoFinJuego", 3, [&]() -> G001_Carrera& { return Carrera(3); },
        [&](G001_Carrera& juego) {
            // Seat 1 taps every time, seat 0 every other time, seat 2 every third.
            for (int k = 0; k < 1000 && !juego.terminado(); ++k) {
                std::vector<int> asientos = {1};
                if (k % 2 == 0) asientos.push_back(0);
                if (k % 3 == 0) asientos.push_back(2);
                Tocar(asientos);
            }
        });
}

}  // namespace
}  // namespace N001_Carrera
