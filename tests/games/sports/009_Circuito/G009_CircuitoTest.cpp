// The circuit race: cars in their boxes, the stick's steering, checkpoints in order, laps, the end
// and its hidden ranking, and the headless line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "tests/games/sports/009_Circuito/CircuitoFixture.h"

namespace N009_Circuito {
namespace {

class G009_CircuitoTest : public CircuitoFixture {
protected:
    void Pasar(int coche, const std::vector<int>& puntos) {
        for (int p : puntos) Juego().PasoPuntoControl(coche, p);
    }
};

TEST_F(G009_CircuitoTest, EachCarStartsInItsBoxNamedByItsNumberWithTheLapsToDrive) {
    G009_Circuito& juego = Carrera(4, 2);
    ASSERT_EQ(juego.Total(), 4);
    EXPECT_EQ(juego.NumeroPuntosControl(), 12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(juego.Jugador(i)->name, "Coche" + std::to_string(i));
        const engine::Vector3 caja = juego.CajasSalidaGO->transform().GetChild(i)->position();
        EXPECT_NEAR(juego.Jugador(i)->transform().position().x, caja.x, 1e-5f);
        EXPECT_EQ(juego.vueltas[size_t(i)], 2);
        EXPECT_FALSE(juego.inicieCarrera[size_t(i)]);
    }
}

TEST_F(G009_CircuitoTest, TheCarTurnsATenthOfTheWayToTheStickAndIsPushedAlongItsHeading) {
    G009_Circuito& juego = Carrera(2);
    Coche& coche = *juego.CocheDe(0);
    engine::Transform& t = juego.Jugador(0)->transform();
    // Straight ahead: it speeds up along its heading, which stays.
    EntradaAsientos::Empujar(0, {1, 0});
    StepFrames(30);
    EXPECT_GT(coche.rb->velocity().x, 1.f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, t.eulerAngles().z), 0.f, 0.5f);
    // Let go: the heading stays, the car slows down on its drag.
    EntradaAsientos::Empujar(0, {0, 0});
    StepFrames(2);
    const float antes = engine::Vec2::Magnitude(coche.rb->velocity());
    StepFrames(20);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, t.eulerAngles().z), 0.f, 0.5f);
    EXPECT_LT(engine::Vec2::Magnitude(coche.rb->velocity()), antes);
    // A stick at a right angle: each physics step turns a tenth of what is left.
    coche.direccion = {0, 1};
    const float rumbo = coche.rb->rotation();
    coche.FixedUpdate();
    EXPECT_NEAR(coche.rb->rotation() - rumbo, 9.f, 0.01f);
}

TEST_F(G009_CircuitoTest, OnlyCheckpointsInOrderCountAndTheFinishLineOnlyAfterTheLastOne) {
    G009_Circuito& juego = Carrera(2);
    // The first touch, whatever checkpoint, only starts the car.
    Pasar(0, {5});
    EXPECT_TRUE(juego.inicieCarrera[0]);
    EXPECT_EQ(juego.pasoActual[0], 0);
    // Skipping one, or going backwards, does not count.
    Pasar(0, {2, 1, 3, 1, 0});
    EXPECT_EQ(juego.pasoActual[0], 1);
    EXPECT_EQ(juego.vueltas[0], 3);
    Pasar(0, {2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The finish line too early is ignored.
    Pasar(0, {0});
    EXPECT_EQ(juego.vueltas[0], 3);
    Pasar(0, {11, 0});
    EXPECT_EQ(juego.vueltas[0], 2);
    EXPECT_EQ(juego.pasoActual[0], 0);
}

TEST_F(G009_CircuitoTest, TheFirstCarToFinishEndsTheRaceAndTheOthersRankByLapsThenCheckpoints) {
    G009_Circuito& juego = Carrera(4, 1);
    for (int i = 0; i < 4; ++i) Pasar(i, {0});
    Pasar(1, {1, 2, 3, 4});
    Pasar(2, {1, 2, 3, 4});
    Pasar(3, {1, 2, 3, 4, 5, 6});
    Pasar(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 0);
    Pasar(0, {0});
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_FALSE(juego.jugando);
    // Winner first; 3 passed more; 1 and 2 equal: the lower number first.
    EXPECT_EQ(Orden(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 100011);
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // Nothing counts after the end.
    Pasar(1, {5});
    EXPECT_EQ(juego.pasoActual[1], 4);
}

TEST_F(G009_CircuitoTest, ThePilotDrivesEveryLapRoundTheTrack) {
    G009_Circuito& juego = Carrera(3, 2);
    // Car 2 is left standing: it neither starts nor counts.
    quietos = {false, false, true};
    ASSERT_TRUE(CorrerHasta(
        [&] {
            Pilotar();
            return juego.terminado();
        },
        90));
    const int ganador = Orden().front();
    EXPECT_TRUE(ganador == 0 || ganador == 1);
    EXPECT_EQ(Orden().back(), 2);
    EXPECT_EQ(juego.vueltas[size_t(ganador)], 0);
    EXPECT_FALSE(juego.inicieCarrera[2]);
}

TEST_F(G009_CircuitoTest, AHeadlessRaceEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(
        6, "AbrirMenuJuegoFinJuego", 4, [&]() -> G009_Circuito& { return Carrera(4, 1); },
        [&](G009_Circuito& juego) {
            CorrerHasta(
                [&] {
                    Pilotar();
                    return juego.terminado();
                },
                60);
        });
}

}  // namespace
}  // namespace N009_Circuito
