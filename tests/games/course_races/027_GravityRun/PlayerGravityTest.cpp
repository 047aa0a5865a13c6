/*
 * Checks the runner's flip, ground check, bot decision, speed, sprint and death, partly through a
 * running race and partly by calling one method on a runner set aside. Each test opens a race with
 * Device or Single, passes the countdown and then takes a runner from it. Tests that press a
 * seat's button and step frames go through input and physics. The direct ones place the runner and
 * any blocks, sync the transforms so that physics queries see them, and call the method with no
 * frame in between.
 */
#include "games/course_races/027_GravityRun/PlayerGravity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "games/course_races/027_GravityRun/PiezasG027.h"
#include "games/course_races/027_GravityRun/PlayerSuelo.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/course_races/027_GravityRun/CarreraGravedadFixture.h"

namespace N027_GravityRun {
namespace {

class PlayerGravityTest : public CarreraGravedadFixture {
protected:
    // Far right of the track, where nothing but what a test puts stands.
    static constexpr float kLejos = 1000.f;

    // The layer name decides whether a ground or obstacle check sees the block. Callers must run
    // SyncTransforms after placing the last one, as the direct checks step no frame.
    engine::GameObject* Bloque(engine::Vector2 centro, engine::Vector2 tamano, const char* capa) {
        engine::GameObject* go = Make("Bloque");
        go->layer = engine::Layers::NameToLayer(capa);
        go->transform().SetPosition({centro.x, centro.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
        return go;
    }
    // A runner standing still at a place, out of the controller's steps.
    PlayerGravity& Aparcar(int n, engine::Vector2 posicion) {
        PlayerGravity& jugador = Jugador(n);
        jugador.transform().SetPosition({posicion.x, posicion.y, 0});
        // With no gravity and no speed the runner holds its place, so distances measured from
        // posicion stay exact.
        jugador.rb->SetGravityScale(0);
        jugador.rb->SetVelocity({0, 0});
        engine::Physics2D::SyncTransforms();
        return jugador;
    }
    // Distance from the runner's centre to its feet. It is the same upright or turned over, so a
    // test picks the floor side by sign alone.
    float Pies(const PlayerGravity& jugador) { return jugador.sizeCollider.y * 0.5f; }
};

TEST_F(PlayerGravityTest, FlipsOnlyOnAFreshPressWhileGrounded) {
    Device(2, 0);
    PasarCuentaAtras();
    PlayerGravity& jugador = Jugador(0);
    ASSERT_TRUE(jugador.tocandoTierraBoxCast);
    ASSERT_FALSE(Invertido(jugador));

    Pulsar(0);
    StepFrames(1);
    EXPECT_TRUE(Invertido(jugador));
    EXPECT_LT(jugador.SignoOrientacion(), 0.f);
    // Held through the fall and the landing on the ceiling: no second flip.
    StepSeconds(1.5f);
    EXPECT_TRUE(Invertido(jugador));
    EXPECT_TRUE(jugador.tocandoTierraBoxCast);
    EXPECT_GT(jugador.transform().position().y, 3.f);

    // The release gets a frame of its own, so that the runner sees the button up before the next
    // press and takes that press as fresh.
    Soltar(0);
    StepFrames(1);
    Pulsar(0);
    StepFrames(1);
    EXPECT_FALSE(Invertido(jugador));
    Soltar(0);
    StepFrames(3);
    // A press in the air is used up: holding it through the landing does nothing.
    ASSERT_FALSE(jugador.tocandoTierraBoxCast);
    Pulsar(0);
    StepSeconds(1.5f);
    EXPECT_FALSE(Invertido(jugador));
    EXPECT_TRUE(jugador.tocandoTierraBoxCast);
    EXPECT_LT(jugador.transform().position().y, -3.f);
    // Releasing and pressing again flips at once, which shows that the held press was ignored and
    // not that the runner was unable to flip.
    Soltar(0);
    StepFrames(1);
    Pulsar(0);
    StepFrames(1);
    EXPECT_TRUE(Invertido(jugador));
}

TEST_F(PlayerGravityTest, AFlipStartsFromRestTurnedOverAndKeepsRunningRight) {
    Device(2, 0);
    PasarCuentaAtras();
    PlayerGravity& jugador = Jugador(1);
    // A falling speed set by hand, so that the zero velocity after the flip can't come from a
    // runner that was already at rest.
    jugador.rb->SetVelocity({0, -4});
    const float gravedad = jugador.rb->gravityScale();
    jugador.CambiarGravedad();
    EXPECT_EQ(jugador.rb->velocity(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(jugador.rb->gravityScale(), -gravedad);
    // Up reversed with right unchanged is a half turn about the x axis. A half turn about z would
    // also reverse right and leave the runner facing backwards.
    EXPECT_NEAR(jugador.transform().up().y, -1.f, 1e-5f);
    EXPECT_NEAR(jugador.transform().right().x, 1.f, 1e-5f);
}

TEST_F(PlayerGravityTest, GroundCheckAcceptsTrackAndSupportLayersOnTheFloorSide) {
    struct Caso {
        const char* capa;
        bool invertido;
        bool tierra;
    };
    for (const Caso caso : {Caso{"miLayer0", false, true}, Caso{"miLayer1", false, true}, Caso{"miLayer0", true, true},
                            Caso{"miLayer2", false, false}, Caso{"Default", false, false}, Caso{nullptr, false, false}}) {
        SCOPED_TRACE(std::string(caso.capa ? caso.capa : "none") + (caso.invertido ? " turned" : ""));
        Device(2, 0);
        PasarCuentaAtras();
        PlayerGravity& jugador = Aparcar(0, {kLejos, 0});
        if (caso.invertido) jugador.CambiarGravedad();
        const float lado = caso.invertido ? 1.f : -1.f;
        // The block is 1 high, so a centre 0.5 + 0.02 beyond the feet leaves a gap of 0.02 to its
        // near face: close enough to count as ground without overlapping. For a turned runner lado
        // is 1 and the block hangs above it.
        if (caso.capa) Bloque({kLejos, lado * (Pies(jugador) + 0.5f + 0.02f)}, {2, 1}, caso.capa);
        engine::Physics2D::SyncTransforms();
        jugador.ComprobarSuelo();
        EXPECT_EQ(jugador.tocandoTierraBoxCast, caso.tierra);
    }
}

TEST_F(PlayerGravityTest, BotLooksAheadForGapsAndTrackObstacles) {
    struct Caso {
        const char* nombre;
        bool sueloDelante;
        const char* obstaculo;
        bool enTierra;
        bool gira;
    };
    const Caso casos[] = {
        {"clear track", true, nullptr, true, false},
        {"gap one unit ahead", false, nullptr, true, true},
        {"gap while airborne", false, nullptr, false, false},
        {"track obstacle ahead", true, "miLayer0", true, true},
        {"track obstacle while airborne", true, "miLayer0", false, false},
        {"support-layer obstacle is not seen", true, "miLayer1", true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Device(1, 1);
        PasarCuentaAtras();
        PlayerGravity& bot = Aparcar(1, {kLejos, 0});
        ASSERT_TRUE(bot.bot);
        const float pies = Pies(bot);
        // With floor ahead the block covers x from -1 to 11 relative to the bot. For a gap it
        // covers -0.5 to 0.5, so the bot has support below it but none one unit ahead.
        Bloque({kLejos + (caso.sueloDelante ? 5.f : 0.f), -pies - 0.52f}, {caso.sueloDelante ? 12.f : 1.f, 1}, "miLayer0");
        // This one covers 1.2 to 1.6 ahead and 0.3 to each side of the bot's centre height, clear
        // of the floor block.
        if (caso.obstaculo) Bloque({kLejos + 1.4f, 0}, {0.4f, 0.6f}, caso.obstaculo);
        engine::Physics2D::SyncTransforms();
        // The grounded flag is set by hand, so the airborne cases differ from the grounded ones in
        // nothing else.
        bot.tocandoTierraBoxCast = caso.enTierra;
        bot.IABot();
        EXPECT_EQ(Invertido(bot), caso.gira);
    }
}

TEST_F(PlayerGravityTest, RunningSpeedFollowsTheViewByKindModeAndLevel) {
    struct Caso {
        bool single;
        int nivel;
        int jugador;
        float factor;
    };
    // Runner 0 is human, and runners 2 (Device) and 3 (Single) are bots. A bot gains 0.0018 per
    // level above the first: at level 30 that is 1.05 + 0.0522 = 1.1022 times the view's speed.
    for (const Caso caso : {Caso{false, 1, 0, 1.1f}, Caso{false, 1, 2, 1.05f}, Caso{true, 1, 0, 1.1f},
                            Caso{true, 1, 3, 1.05f}, Caso{true, 30, 3, 1.05f + 0.0018f * 29.f}}) {
        SCOPED_TRACE(caso.jugador + 100 * caso.nivel);
        G027_GravityRun& juego = caso.single ? Single(caso.nivel) : Device(2, 2);
        PasarCuentaAtras();
        EXPECT_NEAR(Jugador(caso.jugador).velocidad, juego.velocidadCamara * caso.factor, 1e-4f);
    }
}

TEST_F(PlayerGravityTest, SprintIsOneAndAHalfTimesForTwoSecondsAndAHumanRunsAt165ViewSpeed) {
    G027_GravityRun& juego = Device(2, 0);
    PasarCuentaAtras();
    PlayerGravity& jugador = Jugador(0);
    jugador.Sprint();
    EXPECT_TRUE(jugador.enSprint);
    const float x0 = jugador.transform().position().x;
    StepSeconds(1.f);
    // The human factor 1.1 times the sprint's 1.5 gives 1.65 view speeds, covered here in one
    // second.
    EXPECT_NEAR(jugador.transform().position().x - x0, 1.65f * juego.velocidadCamara, 0.15f);
    // A second pad restarts the two seconds.
    jugador.Sprint();
    // By now 2.9 s have passed since the first sprint but 1.9 s since the second, so a sprint
    // still running proves the restart. The next 0.2 s reach 2.1 s and end it.
    StepSeconds(1.9f);
    EXPECT_TRUE(jugador.enSprint);
    StepSeconds(0.2f);
    EXPECT_FALSE(jugador.enSprint);
}

TEST_F(PlayerGravityTest, FallingOffKillsEveryRunnerButOnlyHumansDieBehindTheView) {
    struct Caso {
        int jugador;
        float dx, y;
        bool muere;
    };
    // Runners 0 to 2 are human, 3 and 4 are bots. The pairs bracket each limit: a human lives 2.8
    // behind the left edge and dies at 3.2, and height kills at 5.1 either way but not at 4.9.
    for (const Caso caso : {Caso{0, -3.2f, 0, true}, Caso{0, -2.8f, 0, false}, Caso{3, -10.f, 0, false},
                            Caso{3, 5.f, 5.1f, true}, Caso{1, 5.f, -5.1f, true}, Caso{4, 5.f, 4.9f, false}}) {
        SCOPED_TRACE(testing::Message() << caso.jugador << " " << caso.dx << " " << caso.y);
        G027_GravityRun& juego = Device(3, 2);
        PasarCuentaAtras();
        PlayerGravity& jugador = Aparcar(caso.jugador, {juego.Bordes().izquierdo + caso.dx, caso.y});
        // The runner steps right by one step's run before the tests.
        jugador.velocidad = 0;
        jugador.MoverJugador();
        EXPECT_EQ(!jugador.gameObject().activeSelf(), caso.muere);
    }
}

TEST_F(PlayerGravityTest, FloorSensorKeepsItsOwnFlagAndLogsForPlayerZero) {
    Device(2, 0);
    // The capture must exist before the countdown runs, because the touching message expected
    // below is logged during it.
    engine::LogCapture registro;
    PasarCuentaAtras();
    PlayerGravity& jugador = Jugador(0);
    EXPECT_TRUE(jugador.tocandoTierra);
    EXPECT_TRUE(registro.Contains("tocando Suelo"));
    Pulsar(0);
    StepSeconds(0.3f);
    EXPECT_FALSE(jugador.tocandoTierra);
    EXPECT_TRUE(registro.Contains("saliendo Suelo"));
}

}  // namespace
}  // namespace N027_GravityRun
