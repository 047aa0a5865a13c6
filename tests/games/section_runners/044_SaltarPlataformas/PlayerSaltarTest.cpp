// The climber, his platforms and the enemies: one jump per press with its cooldown, passing up through
// a platform and landing on it, riding and wrapping, crumbling and blinking platforms, platforms left
// below the view, the ground's band and an enemy's crossing.
#include <gtest/gtest.h>

#include <cmath>

#include "games/section_runners/044_SaltarPlataformas/Enemigo.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/section_runners/044_SaltarPlataformas/SaltarFixture.h"

namespace N044_SaltarPlataformas {
namespace {

// Drives a quiet two-player climb frame by frame and checks jumps, rides, platform removal and
// enemy crossings on the live objects. The climb runs along x: a smaller x is higher, derecho is
// the bottom edge, and y runs across the band the platforms slide along. Each test calls Preparar
// first, places its own platforms, players or enemies, then steps until a condition holds or its
// time runs out. Riding shows as parenting: a rider hangs under the platform's transform, a free
// player under jugadoresGO.
class PlayerSaltarTest : public SaltarFixture {
protected:
    // A fresh climb: two players on the ground, no platforms, no enemies for a long while.
    G044_SaltarPlataformas& Preparar() {
        G044_SaltarPlataformas& juego = Device(2);
        // Put off before the steps below run, so no enemy arrives on its own timer during a test.
        juego.temporizadorEnemigos = 1e9f;
        VaciarPlataformas();
        StepSeconds(0.5f);
        return juego;
    }
    // The x at which a player's centre rests on the ground, the bottom edge rounded down to a
    // whole unit.
    float Suelo() { return std::floor(Juego().Bordes().derecho); }
};

TEST_F(PlayerSaltarTest, AHeldButtonJumpsOnceAndAPressWithinTheCooldownIsUsedUp) {
    Preparar();
    PlayerSaltar& yo = Jugador(0);
    ASSERT_TRUE(yo.grounded);
    Pulsar(0);
    StepFrames(4);
    EXPECT_LT(yo.rb->velocity().x, 0.f);
    // Held all the way up and back down: no second jump.
    ASSERT_TRUE(CorrerHasta([&] { return yo.grounded && std::fabs(yo.rb->velocity().x) < 0.01f; }, 3));
    // The button is still down here, so a repeat jump would lift him off the ground and fail the
    // next check.
    StepSeconds(0.5f);
    EXPECT_NEAR(yo.transform().position().x, Suelo(), 0.05f);
    Soltar(0);
    StepFrames(1);
    Pulsar(0);
    StepFrames(4);
    EXPECT_LT(yo.rb->velocity().x, 0.f);
    // The cooldown: a jump right after another does nothing.
    Soltar(0);
    // With the speed cleared by hand, any jump that Saltar grants would show as a speed other than
    // zero.
    yo.rb->SetVelocity({0, 0});
    yo.Saltar();
    EXPECT_EQ(yo.rb->velocity().x, 0.f);
    const float antes = yo.temporizadorSalto;
    // temporizadorSalto is a moment on the game clock; while it lies ahead of the present time the
    // cooldown is still running.
    EXPECT_GT(antes, engine::Time::time());
}

TEST_F(PlayerSaltarTest, AJumpPassesUpThroughThePlatformAboveAndLandsOnIt) {
    G044_SaltarPlataformas& juego = Preparar();
    // Laid at the player's own y, straight over his head, and stopped below with sentido 0 so that
    // it is still there when he comes down.
    Plataforma& arriba = NuevaPlataforma({Suelo() - 1.2f, Jugador(0).transform().position().y}, Plataforma::kNormal);
    arriba.sentido = 0;
    StepFrames(2);
    Pulsar(0);
    StepFrames(2);
    Soltar(0);
    ASSERT_TRUE(CorrerHasta([&] { return Jugador(0).transform().parent() == &arriba.transform(); }, 2));
    StepSeconds(0.5f);
    // Up is towards smaller x, so he rests at the platform's x less 0.15 less his own kMedio.
    EXPECT_NEAR(Jugador(0).transform().position().x, Suelo() - 1.2f - 0.15f - PlayerSaltar::kMedio, 0.05f);
    EXPECT_TRUE(Jugador(0).grounded);
    (void)juego;
}

TEST_F(PlayerSaltarTest, ARiderMovesWithHisPlatformAndWrapsWithItPastTheBandsEnd) {
    Preparar();
    Plataforma& plataforma = NuevaPlataforma({Suelo() - 1.2f, 4.f}, Plataforma::kNormal, 1);
    // Half a unit above the platform, so he drops onto it and becomes its rider by landing.
    Poner(0, {Suelo() - 1.2f - 0.5f, 4.f});
    ASSERT_TRUE(CorrerHasta([&] { return Jugador(0).transform().parent() == &plataforma.transform(); }, 1));
    const float desfase = Jugador(0).transform().position().y - plataforma.transform().position().y;
    // It starts at y = 4 and slides towards larger y, so a negative y can only mean it has wrapped
    // to the other end.
    ASSERT_TRUE(CorrerHasta([&] { return plataforma.transform().position().y < 0; }, 2));
    EXPECT_EQ(Jugador(0).transform().parent(), &plataforma.transform());
    // The offset taken before the wrap must survive it: the rider is carried across with the
    // platform, not left at the old end.
    EXPECT_NEAR(Jugador(0).transform().position().y - plataforma.transform().position().y, desfase, 0.05f);
    EXPECT_LT(Jugador(0).transform().position().y, -4.f);
}

TEST_F(PlayerSaltarTest, JumpingOffACrumblingPlatformRemovesItAndTheOtherRiderFalls) {
    Preparar();
    const float x = Suelo() - 1.2f;
    Plataforma& rompible = NuevaPlataforma({x, 0}, Plataforma::kRompible);
    rompible.sentido = 0;
    // The two stand at y = -0.3 and 0.3, side by side on the one platform, and both must be its
    // riders before the jump.
    Poner(0, {x - 0.5f, -0.3f});
    Poner(1, {x - 0.5f, 0.3f});
    ASSERT_TRUE(CorrerHasta([&] {
        return Jugador(0).transform().parent() == &rompible.transform() &&
               Jugador(1).transform().parent() == &rompible.transform();
    }, 1));
    // Taken while the platform is alive: the Ref turns false once the object is destroyed, whereas
    // the plain reference rompible must not be used after that.
    engine::Ref<engine::GameObject> plataforma = &rompible.gameObject();
    Pulsar(0);
    StepFrames(3);
    EXPECT_FALSE(plataforma);
    // The rider who did not jump is handed back to the players' node, so he outlives the platform
    // and can fall.
    EXPECT_EQ(Jugador(1).transform().parent(), &Juego().jugadoresGO->transform());
    ASSERT_TRUE(CorrerHasta([&] { return Jugador(1).grounded; }, 2));
    EXPECT_NEAR(Jugador(1).transform().position().x, Suelo(), 0.1f);  // down on the ground
}

TEST_F(PlayerSaltarTest, ABlinkingPlatformIsPresentOnItsFirstFrameThenComesAndGoesOnItsOwnPeriod) {
    Preparar();
    Plataforma& p = NuevaPlataforma({Suelo() - 3, 0}, Plataforma::kParpadeo);
    StepFrames(2);
    EXPECT_TRUE(p.activoParpadeo);
    EXPECT_GE(p.frecuenciaParpadeo, 0.4f);
    EXPECT_LE(p.frecuenciaParpadeo, 0.6f);
    // One second is enough to see a change, as the longest period allowed above is 0.6.
    ASSERT_TRUE(CorrerHasta([&] { return !p.activoParpadeo; }, 1));
    // While absent it can be neither stood on nor seen: collider and sprite go off together.
    EXPECT_FALSE(p.col->enabled());
    EXPECT_FALSE(p.spr->enabled());
    ASSERT_TRUE(CorrerHasta([&] { return p.activoParpadeo; }, 1));
    EXPECT_TRUE(p.col->enabled());
}

TEST_F(PlayerSaltarTest, APlatformMoreThanTwoBelowTheViewIsRemovedAndARiderIsReleasedFirst) {
    G044_SaltarPlataformas& juego = Preparar();
    // One on each side of the limit: 1.9 past the bottom edge stays, 2.1 past it goes. Only x
    // decides, so sliding along y does not matter.
    Plataforma& cerca = NuevaPlataforma({juego.Bordes().derecho + 1.9f, 0}, Plataforma::kNormal);
    Plataforma& lejos = NuevaPlataforma({juego.Bordes().derecho + 2.1f, 2}, Plataforma::kNormal);
    engine::Ref<engine::GameObject> refCerca = &cerca.gameObject(), refLejos = &lejos.gameObject();
    StepFrames(2);
    EXPECT_TRUE(refCerca);
    EXPECT_FALSE(refLejos);
    // A platform going away lets its rider go before it does.
    Plataforma& p = NuevaPlataforma({Suelo() - 1.2f, 0}, Plataforma::kNormal);
    p.sentido = 0;
    Poner(0, {Suelo() - 1.7f, 0});
    ASSERT_TRUE(CorrerHasta([&] { return Jugador(0).transform().parent() == &p.transform(); }, 1));
    p.DestruirPlataforma();
    // Read before another frame runs, so the release must happen inside DestruirPlataforma itself;
    // the frame after it shows that the player did not go with the platform.
    EXPECT_EQ(Jugador(0).transform().parent(), &juego.jugadoresGO->transform());
    StepFrames(1);
    EXPECT_TRUE(Jugador(0).gameObject().activeInHierarchy());
}

TEST_F(PlayerSaltarTest, OnTheGroundAPlayerIsHeldWithinFourOfTheMiddle) {
    G044_SaltarPlataformas& juego = Preparar();
    // On the ground beyond four, and dropping from a platform's far end as it slides out to wrap.
    struct Caso {
        // alto is the height above the ground, taken off x when placing him; y is his place across
        // the band.
        float alto, y;
    };
    for (const Caso c : {Caso{0, 4.6f}, Caso{0, -4.8f}, Caso{3, 5.5f}, Caso{3, -5.5f}}) {
        SCOPED_TRACE(c.y);
        Poner(0, {Suelo() - c.alto, c.y});
        // From 3 units up he needs time to fall, so those cases get 1.2 seconds; on the ground
        // 0.05 is enough for the hold to act.
        StepSeconds(c.alto > 0 ? 1.2f : 0.05f);
        EXPECT_TRUE(juego.EnJuego(0));
        EXPECT_NEAR(Jugador(0).transform().position().x, Suelo(), 0.1f);
        // He is brought back to the limit on his own side, not to the middle: 4.6 becomes 4 and
        // -4.8 becomes -4.
        EXPECT_NEAR(Jugador(0).transform().position().y, c.y > 0 ? 4.f : -4.f, 0.05f);
    }
}

TEST_F(PlayerSaltarTest, AnEnemyGoingDownStartsAtSixFlippedAndIsGonePastMinusSix) {
    G044_SaltarPlataformas& juego = Preparar();
    engine::Ref<engine::GameObject> abajo;
    // The direction is not the caller's to choose, so enemies are made until one has a negative
    // sentido, 40 tries at most. The newest is the last child of enemigosGO.
    for (int k = 0; k < 40 && !abajo; ++k) {
        juego.NuevoEnemigo();
        StepFrames(1);
        engine::Transform& enemigos = juego.enemigosGO->transform();
        engine::Transform* ultimo = enemigos.GetChild(enemigos.childCount() - 1);
        const Enemigo* e = ultimo->gameObject().GetComponent<Enemigo>();
        if (e->sentido < 0) abajo = &ultimo->gameObject();
    }
    ASSERT_TRUE(abajo);
    const engine::Vector3 p = abajo->transform().position();
    // One frame has passed since it was made, so it may already have moved a little from 6; the
    // tolerance covers that.
    EXPECT_NEAR(p.y, 6, 0.05f);
    EXPECT_GE(p.x, juego.Bordes().izquierdo - 2);
    EXPECT_LE(p.x, juego.Bordes().derecho - 2);
    EXPECT_TRUE(abajo->GetComponent<engine::SpriteRenderer>()->flipX);
    ASSERT_TRUE(CorrerHasta([&] { return !abajo; }, 12));
}

}  // namespace
}  // namespace N044_SaltarPlataformas
