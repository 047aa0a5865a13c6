// Pool push-out's rules: people only on the starting ring, the stick's force and top speed, rings that
// bump, who is out and when, the order of the standings, and a ring leaving after the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/arena/002_Flotadores/FlotadoresFixture.h"

namespace N002_Flotadores {
namespace {

using engine::Vector2;

// Each case opens the game scene through the fixture, places or steers rings, steps frames, and
// then reads back the bodies, the standings and the recorded menu calls. Settings such as the
// number of bots are written between ArrancarDevice and Abrir, while Device gives a running game
// in one call. Nothing moves or goes out until frames are stepped, so the checks on motion and on
// leaving the pool come after a step. Scene and menu are shared with the fixture, so a case that
// plays several games must clear the recorded calls itself.
class G002_FlotadoresTest : public FlotadoresFixture {
};

TEST_F(G002_FlotadoresTest, PeopleOnlyStartOnTheRingFacingTheCentreInTheirColours) {
    ArrancarDevice(4).numeroBots = 2;
    G002_Flotadores& juego = Abrir();
    ASSERT_EQ(juego.Total(), 4) << "no seat is given to a bot";
    const VariablesGlobales& globales = *VariablesGlobales::instance;
    for (int k = 0; k < 4; ++k) {
        engine::GameObject& aro = Aro(k);
        EXPECT_EQ(aro.name, std::to_string(k) + "_Jugador");
        // Seats are 360 / 4 = 90 degrees apart, measured clockwise from straight up: seat 0 at 240
        // degrees gives (-1.732, -1), seat 1 at 150 degrees gives (1, -1.732).
        const float a = (240.f - 90.f * float(k)) * engine::Mathf::Deg2Rad;
        EXPECT_NEAR(aro.transform().position().x, 2 * std::sin(a), 1e-4f);
        EXPECT_NEAR(aro.transform().position().y, 2 * std::cos(a), 1e-4f);
        const engine::Vector3 frente = aro.transform().right();
        EXPECT_NEAR(frente.x, -std::sin(a), 1e-4f);
        EXPECT_NEAR(frente.y, -std::cos(a), 1e-4f);
        EXPECT_EQ(aro.transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()->color, globales.ColorJugador(k));
        EXPECT_TRUE(juego.Activo(k));
    }
}

TEST_F(G002_FlotadoresTest, TheStickDrivesTheRingUpToThreeUnitsASecond) {
    Device(2);
    Poner(0, {-2, 0});
    EntradaAsientos::Empujar(0, {0.2f, 0});
    // A force scaled by the stick's 0.2 could give at most 4 * 0.2 * 0.25 = 0.2 here; full force
    // gives up to 1 before drag, so 0.5 tells the two apart.
    StepSeconds(0.25f);
    // A push of any length is the full force: 4 units a second gained each second, less the drag.
    EXPECT_GT(Cuerpo(0).velocity().x, 0.5f);
    EXPECT_NEAR(Cuerpo(0).velocity().y, 0, 1e-3f);
    Poner(0, {-3, 0});
    EntradaAsientos::Empujar(0, {1, 0});
    float mayor = 0;
    // The peak is sampled after every frame, since the last speed alone could hide an overshoot.
    // Even at 3 units a second, 1.5 seconds carry the ring only from -3 to 1.5, still in the
    // water.
    for (int k = 0; k < 90; ++k) {
        StepFrames(1);
        mayor = std::max(mayor, engine::Vec2::Magnitude(Cuerpo(0).velocity()));
    }
    EXPECT_LE(mayor, 3.f + 1e-3f);
    EXPECT_GT(mayor, 2.f);
}

TEST_F(G002_FlotadoresTest, ARingDrivenIntoAnotherPushesIt) {
    Device(2);
    Poner(0, {-1.5f, 0});
    Poner(1, {0, 0});
    EntradaAsientos::Empujar(0, {1, 0});
    StepSeconds(1.5f);
    EXPECT_GT(Cuerpo(1).position().x, 0.3f);
    // Rings have a radius of 0.5, so touching centres are 1 apart; 0.9 leaves room for a little
    // overlap in the solver.
    EXPECT_LT(Cuerpo(0).position().x, Cuerpo(1).position().x - 0.9f) << "rings do not pass through each other";
}

TEST_F(G002_FlotadoresTest, ARingIsOutOnlyWhenItsMarkerHasLeftTheWaterAltogether) {
    G002_Flotadores& juego = Device(3);
    // The pool's radius is 3.4 and the marker's 0.25.
    Poner(1, {3.4f, 0});
    StepFrames(3);
    EXPECT_TRUE(juego.Activo(1)) << "half over the edge is still in";
    // The limit is 3.4 + 0.25 = 3.65, so 3.62 still counts as in and 3.7 below does not.
    Poner(1, {3.62f, 0});
    StepFrames(3);
    EXPECT_TRUE(juego.Activo(1));
    Poner(1, {3.7f, 0});
    StepFrames(3);
    EXPECT_FALSE(juego.Activo(1));
    EXPECT_FALSE(Aro(1).activeSelf());
    EXPECT_FALSE(juego.controlJoystick->JoystickDeJugador(1)->gameObject().activeInHierarchy());
    // Two of the three rings remain, so one exit must not end the game.
    EXPECT_TRUE(juego.jugando);
}

TEST_F(G002_FlotadoresTest, TheLastRingInWinsAndTheOthersFollowInTheReverseOrderOfGoingOut) {
    struct Caso {
        int jugadores;
        std::vector<int> salen;
        std::vector<int> posiciones;
    };
    // In the case of four, 2, 0 and 3 go out in that order and 1 is left, so the standings read 1,
    // 3, 0, 2.
    for (const Caso& c : {Caso{2, {0}, {1, 0}}, Caso{2, {1}, {0, 1}}, Caso{4, {2, 0, 3}, {1, 3, 0, 2}},
                          Caso{6, {5, 4, 0, 1, 2}, {3, 2, 1, 0, 4, 5}}}) {
        G002_Flotadores& juego = Device(c.jugadores);
        for (int n : c.salen) {
            // Checked before each exit, so the game may end at the last one and no earlier.
            ASSERT_FALSE(juego.terminado());
            ASSERT_TRUE(Sacar(n)) << "ring " << n;
        }
        ASSERT_TRUE(juego.terminado());
        EXPECT_FALSE(juego.jugando);
        EXPECT_EQ(Orden(), c.posiciones);
        for (const auto& e : Tabla().listaPosiciones) EXPECT_EQ(e.puntuacion, -1);
        EXPECT_TRUE(Tabla().puntuacionOculta);
        EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
        EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
        // The winner is held still, his stick hidden.
        const int ganador = c.posiciones[0];
        EXPECT_EQ(Cuerpo(ganador).velocity(), Vector2(0, 0));
        EXPECT_FALSE(juego.controlJoystick->JoystickDeJugador(ganador)->gameObject().activeInHierarchy());
        // The next case counts menu calls from zero; without this its single end call would be
        // counted as two.
        menu.llamadas.clear();
    }
}

TEST_F(G002_FlotadoresTest, TheWinnersRingLeavingInTheSameStepIsHiddenButTheStandingsStay) {
    G002_Flotadores& juego = Device(2);
    // Both rings are put beyond 3.65 before any frame runs, so the second exit arrives when the
    // first has already settled the game.
    Poner(0, {5, 0});
    Poner(1, {-5, 0});
    StepFrames(3);
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(Tabla().listaPosiciones.size(), 2u);
    // Sorted because either ring may be named winner; what matters is that each appears exactly
    // once.
    std::vector<int> orden = Orden();
    std::sort(orden.begin(), orden.end());
    EXPECT_EQ(orden, (std::vector<int>{0, 1}));
    EXPECT_FALSE(Aro(0).activeSelf());
    EXPECT_FALSE(Aro(1).activeSelf());
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
}

}  // namespace
}  // namespace N002_Flotadores
