// The maze race as players meet it: the level table of size, time and day or night, the start ring,
// the pickup's cover timings, the ends of both modes and the standings by time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/017_Laberinto/DiaNoche.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/arena/017_Laberinto/LaberintoFixture.h"

namespace N017_Laberinto {
namespace {

// Opens the maze race in each mode and sets racers directly on the goal or the pickup, so results
// depend on contact and the clock, not on finding a way through the maze. The menu double keeps
// its record from one race to the next, so tests that open several races clear it before counting
// calls or reading the last result. The fixture's accessors follow the race that is open, whereas
// a reference taken from Single or Abrir belongs to that race.
class G017_LaberintoTest : public LaberintoFixture {
protected:
    // Looked up on every call, because a test may open a new scene and with it a new pickup.
    DiaNoche& Pickup() { return *engine::GameObject::Find("DiaNoche")->GetComponent<DiaNoche>(); }
    // Sends player n onto a point (the goal, the pickup) at rest.
    void Llevar(int n, engine::Vector2 p) {
        Racer(n).rb->SetPosition(p);
        Racer(n).rb->SetVelocity({0, 0});
        // The body is only moved above. The contact with the goal or pickup is handled while these
        // frames run.
        StepFrames(2);
    }
};

TEST_F(G017_LaberintoTest, SingleLevelsSetTheMazeTheClockAndDayOrNight) {
    struct Caso {
        int nivel, filas, columnas;
        float segundos;
        bool dia;
    };
    // Cases sit at the ends of each block of ten levels, where the size changes. Within a block
    // the clock loses 5 s a level, as in 105 - 5 * 5 = 80 for level 6, and the next block starts
    // 30 s above the last. The first level of each block is by day, the other levels tried are by
    // night.
    for (const Caso c : {Caso{1, 12, 16, 105, true}, Caso{6, 12, 16, 80, false}, Caso{10, 12, 16, 60, false},
                         Caso{11, 14, 18, 135, true}, Caso{20, 14, 18, 90, false}, Caso{21, 16, 20, 165, true},
                         Caso{30, 16, 20, 120, false}}) {
        SCOPED_TRACE(c.nivel);
        G017_Laberinto& juego = Single(c.nivel);
        EXPECT_EQ(juego.rows, c.filas);
        EXPECT_EQ(juego.cols, c.columnas);
        EXPECT_EQ(Maze().mazeRows, c.filas);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_EQ(juego.juegoDia, c.dia);
        EXPECT_EQ(juego.mantoNocheGO->activeSelf(), !c.dia);
        EXPECT_EQ(juego.Total(), 6);
        EXPECT_FALSE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
        // The whole maze is in the view.
        EXPECT_GE(engine::Camera::main()->orthographicSize, float(c.filas) / 2.f);
    }
    G017_Laberinto& juego = Single(1);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "105");
}

TEST_F(G017_LaberintoTest, DeviceMazeLevelsAndAnOptionOutsideThemEndAtOnce) {
    struct Caso {
        int nivel, filas;
        float segundos;
    };
    // Each device level adds two rows and 60 s.
    for (const Caso c : {Caso{1, 12, 120}, Caso{2, 14, 180}, Caso{3, 16, 240}}) {
        VariablesGlobales& globales = ArrancarDevice(2);
        globales.G017_NivelJuego = c.nivel;
        globales.G017_JuegoDia = false;
        G017_Laberinto& juego = Abrir();
        EXPECT_EQ(juego.rows, c.filas);
        EXPECT_FLOAT_EQ(juego.tiempoLimite, c.segundos);
        EXPECT_TRUE(juego.mantoNocheGO->activeSelf());
    }
    // The count below must cover only the race with the invalid option, not the three before it.
    menu.llamadas.clear();
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.G017_NivelJuego = 7;
    G017_Laberinto& juego = Abrir();
    // No level matches 7, so the maze has just 4 rows and the race is over as soon as it opens.
    EXPECT_EQ(Maze().mazeRows, 4);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
}

TEST_F(G017_LaberintoTest, RacersStartOnASmallRingLookingOut) {
    ArrancarDevice(3).numeroBots = 3;
    Abrir();
    for (int k = 0; k < 6; ++k) {
        // Sine gives x and cosine gives y, so the angle runs clockwise from straight up. Racer 0
        // at 240 degrees stands at about (-0.43, -0.25), racer 1 at 180 degrees at (0, -0.5).
        const float a = (240.f - 60.f * float(k)) * engine::Mathf::Deg2Rad;
        EXPECT_NEAR(Racer(k).transform().position().x, 0.5f * std::sin(a), 0.05f) << k;
        EXPECT_NEAR(Racer(k).transform().position().y, 0.5f * std::cos(a), 0.05f) << k;
        EXPECT_EQ(Racer(k).bot, k >= 3);
    }
}

TEST_F(G017_LaberintoTest, ThePickupBringsTenSecondsOfNightByDayAndOneOfLightByNight) {
    for (const bool dia : {true, false}) {
        SCOPED_TRACE(dia);
        VariablesGlobales& globales = ArrancarDevice(1);
        // Seat 1 needs a bot, since it is the one sent onto the pickup.
        globales.numeroBots = 1;
        globales.G017_JuegoDia = dia;
        G017_Laberinto& juego = Abrir();
        ASSERT_TRUE(Pickup().Colocado());
        // On a cell centre (or half a cell above the top row).
        const engine::Vector3 p = Pickup().transform().position();
        // Columns are even in number and one unit wide, so cell centres fall on halves: 2.5 leaves
        // 0.5.
        EXPECT_NEAR(std::fmod(std::fabs(p.x), 1.f), 0.5f, 1e-4f);
        // A bot switches it like a person.
        Llevar(1, {p.x, p.y});
        EXPECT_FALSE(Pickup().Colocado());
        // The pickup inverts the race's own light: the night cover appears by day and goes away by
        // night.
        EXPECT_EQ(juego.mantoNocheGO->activeSelf(), dia);
        const float vuelta = dia ? 10.f : 1.f;
        // Checked 0.2 s before and after the change back: 9.8 and 10.2 s by day, 0.8 and 1.2 s by
        // night.
        StepSeconds(vuelta - 0.2f);
        EXPECT_EQ(juego.mantoNocheGO->activeSelf(), dia);
        StepSeconds(0.4f);
        EXPECT_EQ(juego.mantoNocheGO->activeSelf(), !dia);
        EXPECT_TRUE(Pickup().Colocado());
    }
}

TEST_F(G017_LaberintoTest, SingleIsWonByReachingTheGoalFirstAndLostToABotOrTheClock) {
    G017_Laberinto& juego = Single(1);
    // Seat 3 is a bot. Its arrival loses the race at once, with no continue offered.
    Llevar(3, juego.goalGO->transform().position2D());
    EXPECT_EQ(menu.ultimoMuerto, true);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);

    menu.llamadas.clear();
    menu.ultimoMuerto.reset();
    G017_Laberinto& otro = Single(1);
    Llevar(0, otro.goalGO->transform().position2D());
    EXPECT_EQ(menu.ultimoMuerto, false);

    menu.llamadas.clear();
    menu.ultimoMuerto.reset();
    G017_Laberinto& tarde = Single(10);
    tarde.tiempoTranscurrido = tarde.tiempoLimite - 0.05f;
    StepFrames(5);
    EXPECT_EQ(menu.ultimoMuerto, true);
    // Running out of time offers no continue either, unlike in the parcel game.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);
}

TEST_F(G017_LaberintoTest, DeviceRanksTimesAndEndsWhenAllButOnePersonHaveLeft) {
    ArrancarDevice(3).numeroBots = 0;
    G017_Laberinto& juego = Abrir();
    StepSeconds(2);
    Llevar(2, juego.goalGO->transform().position2D());
    // Two people are still inside, so the race goes on. The one who left is hidden together with
    // his stick.
    EXPECT_TRUE(juego.jugando);
    EXPECT_FALSE(Racer(2).gameObject().activeSelf());
    EXPECT_FALSE(juego.controlJoystick->JoystickDeJugador(2)->gameObject().activeSelf());
    StepSeconds(1);
    Llevar(0, juego.goalGO->transform().position2D());
    EXPECT_FALSE(juego.jugando);
    // Shortest time first: about 2 s, about 3 s, then player 1, who never arrived and is given the
    // full 240.
    EXPECT_EQ(Orden(), (std::vector<int>{2, 0, 1}));
    EXPECT_NEAR(Tabla().listaPosiciones[0].puntuacion, 2.f, 0.1f);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[2].puntuacion, 240);
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(G017_LaberintoTest, ABotOutFirstEndsDeviceWithEveryPersonOnTheFullTime) {
    ArrancarDevice(2).numeroBots = 1;
    G017_Laberinto& juego = Abrir();
    Llevar(2, juego.goalGO->transform().position2D());
    EXPECT_FALSE(juego.jugando);
    // Equal times: the higher number first.
    EXPECT_EQ(Orden(), (std::vector<int>{1, 0}));
}

TEST_F(G017_LaberintoTest, WithOnePersonHisWayOutDoesNotEndTheRace) {
    ArrancarDevice(1).numeroBots = 2;
    G017_Laberinto& juego = Abrir();
    // Nobody would be left to wait for, yet the race stays open until a bot arrives.
    Llevar(0, juego.goalGO->transform().position2D());
    EXPECT_TRUE(juego.jugando);
    Llevar(1, juego.goalGO->transform().position2D());
    EXPECT_FALSE(juego.jugando);
    // Only people are ranked, so the bot that ended the race is not in the list.
    EXPECT_EQ(Orden(), (std::vector<int>{0}));
    // He keeps his own arrival time, a few frames, instead of the full limit.
    EXPECT_LT(Tabla().listaPosiciones[0].puntuacion, 1.f);
}

}  // namespace
}  // namespace N017_Laberinto
