// The ball: jumps and the ground, the ceiling side, the speed cap and the pads, the staggered finish,
// the crash and the continue.
#include <gtest/gtest.h>

#include "games/section_runners/041_BolaSaltarina/Turbo.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "tests/games/section_runners/041_BolaSaltarina/BolaFixture.h"

namespace N041_BolaSaltarina {
namespace {

class PlayerBolaTest : public BolaFixture {
protected:
    bool EnElSuelo(int k) {
        return CorrerHasta([&] { return Bola(k).grounded && Bola(k).saltos == 0; }, 2);
    }
    float Vy(int k) { return Bola(k).rb->velocity().y; }
};

TEST_F(PlayerBolaTest, TwoJumpsBeforeTheGroundAndEachFirstStopsTheFall) {
    Single(1);
    ASSERT_TRUE(EnElSuelo(0));
    Tocar(0);
    StepFrames(2);
    EXPECT_EQ(Bola(0).saltos, 1);
    EXPECT_GT(Vy(0), 6);
    ASSERT_TRUE(CorrerHasta([&] { return Vy(0) < -3; }, 2));  // falling
    Tocar(0);
    StepFrames(2);
    EXPECT_EQ(Bola(0).saltos, 2);
    EXPECT_GT(Vy(0), 6);  // the fall was cancelled, not merely slowed
    ASSERT_TRUE(CorrerHasta([&] { return Vy(0) < 0; }, 2));
    Tocar(0);  // a third tap in the air does nothing
    StepFrames(2);
    EXPECT_EQ(Bola(0).saltos, 2);
    EXPECT_LT(Vy(0), 0);
    ASSERT_TRUE(EnElSuelo(0));
    Tocar(0);
    StepFrames(2);
    EXPECT_EQ(Bola(0).saltos, 1);
}

TEST_F(PlayerBolaTest, HoldingTheButtonJumpsOnce) {
    Single(1);
    ASSERT_TRUE(EnElSuelo(0));
    Pulsar(0);
    StepFrames(40);
    EXPECT_EQ(Bola(0).saltos, 1);
    Soltar(0);
}

TEST_F(PlayerBolaTest, LandingOnAnotherBallIsGround) {
    Device(3);  // players 0 and 1 along the floor
    StepFrames(10);
    Poner(1, {4, -3});
    Poner(0, {4, -1.2f});
    Bola(0).saltos = 2;
    ASSERT_TRUE(CorrerHasta([&] { return Bola(0).saltos == 0; }, 1));
    EXPECT_GT(Bola(0).transform().position().y, -2.4f);  // on the ball, not on the floor
}

TEST_F(PlayerBolaTest, AFarSideBallRunsUpsideDownAlongTheCeiling) {
    Device(2);  // player 1 sits in slot 3
    StepFrames(1);
    PlayerBola& bola = Bola(1);
    EXPECT_EQ(bola.signo, -1);
    EXPECT_NEAR(bola.transform().up().y, -1, 1e-4f);
    EXPECT_EQ(bola.gameObject().layer, engine::Layers::NameToLayer("miLayer1"));
    EXPECT_LT(bola.rb->gravityScale(), 0);
    Poner(1, {2, 1});
    StepFrames(5);
    EXPECT_GT(bola.transform().position().y, 1);  // falls upward
    ASSERT_TRUE(EnElSuelo(1));
    EXPECT_NEAR(bola.transform().position().y, 3, 0.05f);
    Tocar(1);
    StepFrames(2);
    EXPECT_LT(Vy(1), -6);  // and jumps down
}

TEST_F(PlayerBolaTest, TheCapHoldsOnlyForwardAndALaunchCarriesPastItUntilLanding) {
    Single(1);
    ASSERT_TRUE(EnElSuelo(0));
    StepFrames(30);
    // Capped at 5 before the step's push: one step's push above it.
    EXPECT_LE(Bola(0).rb->velocity().x, 5.81f);
    EXPECT_GE(Bola(0).rb->velocity().x, 4.99f);
    Bola(0).rb->SetVelocity({-9, 0});
    engine::Engine::Tick(0.02f);
    EXPECT_LT(Bola(0).rb->velocity().x, -8);  // backward is not capped

    Poner(0, {2, 0});
    Bola(0).Turbo({1, 0});
    StepFrames(6);
    EXPECT_TRUE(Bola(0).turbo);
    EXPECT_GT(Bola(0).rb->velocity().x, 8);
    ASSERT_TRUE(CorrerHasta([&] { return !Bola(0).turbo; }, 2));
    StepFrames(2);
    EXPECT_LE(Bola(0).rb->velocity().x, 5.81f);
}

TEST_F(PlayerBolaTest, APadLaunchesARunningBallAndNotAFinishedOne) {
    G041_BolaSaltarina& juego = Device(3);
    StepFrames(2);
    engine::GameObject* pad = Make("Turbo");
    pad->transform().SetPosition({6, 0, 0});
    pad->transform().SetEulerAngles({0, 0, 30});
    auto* zona = pad->AddComponent<engine::BoxCollider2D>();
    zona->SetSize({1, 1});
    zona->SetIsTrigger(true);
    pad->AddComponent<Turbo>();
    Bola(1).JugadorRunner::LlegadaMeta();
    juego.LlegadaMeta(1);
    Poner(0, {4.5f, 0.3f});
    Poner(1, {6, 0});
    ASSERT_TRUE(CorrerHasta([&] { return Bola(0).turbo; }, 1));
    StepFrames(2);
    EXPECT_GT(Bola(0).rb->velocity().y, 2);  // along the pad's right, 30 degrees up
    EXPECT_FALSE(Bola(1).turbo);
    EXPECT_FLOAT_EQ(Bola(1).rb->velocity().x, 0);
}

TEST_F(PlayerBolaTest, EachPlayersFinishLiesFurtherByOnePointFourPerNumber) {
    G041_BolaSaltarina& juego = Device(4);
    juego.posicionMeta = 10;
    juego.metaColocada = true;
    StepFrames(1);
    Poner(3, {10 + 4.2f - 0.2f, 3});
    engine::Engine::Tick(0.02f);
    EXPECT_FALSE(Bola(3).finJuego);
    Poner(3, {10 + 4.2f + 0.05f, 3});
    engine::Engine::Tick(0.02f);
    EXPECT_TRUE(Bola(3).finJuego);
    EXPECT_EQ(juego.Llegados(), 1);
    EXPECT_FLOAT_EQ(juego.Puntos(3), 10);
    // The arrived ball stops where it is and stays in sight.
    const float x = Bola(3).transform().position().x;
    StepFrames(30);
    EXPECT_FLOAT_EQ(Bola(3).transform().position().x, x);
    EXPECT_TRUE(Bola(3).gameObject().activeSelf());
}

TEST_F(PlayerBolaTest, ABlinkingBallStillDiesOutOfItsBand) {
    G041_BolaSaltarina& juego = Single(2);
    Bola(0).Chocar();
    juego.Morir(0);
    juego.ContinuarJuego();
    StepFrames(1);
    ASSERT_TRUE(Bola(0).resucitando);
    Poner(0, {Bola(0).transform().position().x, -13.6f});
    engine::Engine::Tick(0.02f);
    EXPECT_TRUE(Bola(0).finJuego);
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
}

// No input brings back a ball wedged against a wall or left behind the view: it crashes, so the
// level or the Device game still ends.
TEST_F(PlayerBolaTest, ABallWedgedAgainstAWallOrLeftBehindTheViewCrashes) {
    {
        SCOPED_TRACE("wedged in Single");
        Single(2);
        ASSERT_TRUE(EnElSuelo(0));
        const engine::Vector3 p = Bola(0).transform().position();
        engine::GameObject* muro = engine::GameObject::Create("Muro");
        muro->transform().SetPosition({p.x + 1.2f, p.y, 0});
        muro->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 6});
        StepSeconds(1.f);
        EXPECT_FALSE(Bola(0).finJuego);
        ASSERT_TRUE(CorrerHasta([&] { return Bola(0).finJuego; }, 2.5f));
        EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuRewarded"});
    }
    {
        SCOPED_TRACE("behind the view in Device");
        G041_BolaSaltarina& juego = Device(2);
        StepFrames(2);
        Poner(1, {juego.Bordes().izquierdo - 0.5f, Bola(1).transform().position().y});
        StepFrames(2);
        EXPECT_FALSE(Bola(1).finJuego);
        Poner(1, {juego.Bordes().izquierdo - 2, Bola(1).transform().position().y});
        StepFrames(2);
        EXPECT_TRUE(Bola(1).finJuego);
        EXPECT_FALSE(juego.EnJuego(1));
    }
}

// The level whose step wedged the balls for good ends by itself without input.
TEST_F(PlayerBolaTest, DeviceLevelSevenEndsWithoutInput) {
    G041_BolaSaltarina& juego = Device(2, 7);
    ASSERT_TRUE(CorrerHasta([&] { return !menu.llamadas.empty(); }, 30));
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Orden().size(), 2u);
}

TEST_F(PlayerBolaTest, ACrashedBallKeepsItsPlaceThenVanishesAndTheViewFallsBack) {
    G041_BolaSaltarina& juego = Device(2);
    StepFrames(2);
    Poner(0, {8, -3});
    Poner(1, {3, -3});
    StepFrames(1);
    Bola(0).Chocar();
    juego.Morir(0);
    const float x = Bola(0).transform().position().x;
    StepFrames(10);
    EXPECT_FLOAT_EQ(Bola(0).transform().position().x, x);
    EXPECT_NEAR(juego.cameraMain->transform().position().x, x - 2, 1e-4f);  // still the leader, fading
    EXPECT_NEAR(Bola(0).transform().eulerAngles().z, 45, 0.1f);
    StepSeconds(1);  // 51 steps, a frame at least each
    EXPECT_FALSE(Bola(0).gameObject().activeSelf());
    EXPECT_NEAR(juego.cameraMain->transform().position().x, Bola(1).transform().position().x - 2, 0.2f);
    EXPECT_FLOAT_EQ(juego.Puntos(0), std::floor(x));
}

}  // namespace
}  // namespace N041_BolaSaltarina
