// The volleyball prototype: who plays, where they start, walking and jumping only on the ground,
// the ball lifted by a player moving up, bots that stand still and no end.
#include <gtest/gtest.h>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/sports/020_Voleibol/Balon.h"
#include "games/sports/020_Voleibol/BuildG020Scene.h"
#include "games/sports/020_Voleibol/G020_Voleibol.h"
#include "games/sports/020_Voleibol/JugadorVoleibol.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N020_Voleibol {
namespace {

// The tests start a single or device match, let the bodies settle, push sticks through
// EntradaAsientos and judge the outcome from rigid body positions and velocities. J and P look the
// player up again on each call, so they follow whichever match is open. The bot count has to be
// set between ArrancarDevice and Abrir.
class G020_VoleibolTest : public testing_support::EscenaJuegoFixture<G020_Voleibol> {
protected:
    G020_VoleibolTest() : EscenaJuegoFixture("020_Voleibol", BuildG020Scene) {}
    G020_Voleibol& Juego() override { return *G020_Voleibol::instance; }
    JugadorVoleibol& J(int n) { return *Juego().JugadorComo<JugadorVoleibol>(n); }
    engine::Vector2 P(int n) { return J(n).rb->position(); }
};

TEST_F(G020_VoleibolTest, SingleIsOnePersonAndFiveBotsDeviceCutsTheBotsToSixPlaces) {
    G020_Voleibol& single = Single(1);
    EXPECT_EQ(single.Total(), 6);
    EXPECT_EQ(single.Jugador(5)->name, "Player5Bot");
    VariablesGlobales& globales = ArrancarDevice(4);
    // Four people and four bots would make eight, so only two of the bots get a place.
    globales.numeroBots = 4;
    G020_Voleibol& juego = Abrir();
    EXPECT_EQ(juego.Total(), 6);
    EXPECT_EQ(juego.Jugador(0)->name, "Player0");
}

TEST_F(G020_VoleibolTest, OneSidesPlayersStartAtOnePointAndThePhysicsPushesThemApart) {
    VariablesGlobales& globales = ArrancarDevice(4);
    globales.numeroBots = 0;
    Abrir();
    StepFrames(90);
    EXPECT_LT(P(0).x, 0);
    EXPECT_LT(P(2).x, 0);
    EXPECT_GT(P(1).x, 0);
    // Both start at the same point, so a gap this wide can only come from the bodies being pushed
    // apart.
    EXPECT_GT(std::fabs(P(0).x - P(2).x), 0.4f);
    // One grounded player is enough, which allows for one resting on the other.
    EXPECT_TRUE(J(0).EnSuelo() || J(2).EnSuelo());
}

TEST_F(G020_VoleibolTest, OnTheGroundTheStickWalksTheBodyAndJumpsInTheAirItDoesNothing) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 0;
    Abrir();
    ASSERT_TRUE(CorrerHasta([&] { return J(0).EnSuelo(); }, 3));
    const float x0 = P(0).x;
    EntradaAsientos::Empujar(0, {1, 0});
    StepFrames(30);
    // At most 4 u/s, moved directly on the steps he stands still on the ground.
    EXPECT_GT(P(0).x - x0, 1.2f);
    // Half a second at 4 u/s covers 2 units, and 0.05 is slack. The lower bound of 1.2 allows for
    // steps on which he is not standing and so does not move.
    EXPECT_LT(P(0).x - x0, 2.05f);
    EntradaAsientos::Empujar(0, {0, 1});
    StepFrames(3);
    EXPECT_GT(J(0).rb->velocity().y, 1.f);
    EXPECT_FALSE(J(0).EnSuelo());
    // In the air: sideways does nothing.
    EntradaAsientos::Empujar(0, {-1, 0});
    // Taken before any frame steps with the new stick, so the drift measured is the sideways push
    // alone.
    const float enElAire = P(0).x;
    StepFrames(5);
    EXPECT_NEAR(P(0).x, enElAire, 0.05f);
    EntradaAsientos::Empujar(0, {0, 0});
}

TEST_F(G020_VoleibolTest, APlayerJumpingIntoTheBallLiftsIt) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 0;
    Abrir();
    ASSERT_TRUE(CorrerHasta([&] { return J(0).EnSuelo(); }, 3));
    engine::Rigidbody2D& balon = *engine::GameObject::Find("Balon")->GetComponent<engine::Rigidbody2D>();
    // Over player 0's head, falling onto him.
    balon.SetPosition(P(0) + engine::Vector2{0, 1.2f});
    // Starting from rest, gravity could only give the ball a downward speed, so the upward speed
    // checked at the end must come from the player.
    balon.SetVelocity({0, 0});
    EntradaAsientos::Empujar(0, {0, 1});
    StepFrames(12);
    EntradaAsientos::Empujar(0, {0, 0});
    EXPECT_GT(balon.velocity().y, 0.5f);
}

TEST_F(G020_VoleibolTest, BotsStandStillAndNothingEndsThePlay) {
    G020_Voleibol& juego = Single(1);
    ASSERT_TRUE(CorrerHasta([&] { return J(3).EnSuelo(); }, 3));
    // Seat 3 is a bot, since the single match has its one person in seat 0. The reference is taken
    // after landing so the fall is over.
    const engine::Vector2 bot = P(3);
    StepFrames(60 * 30);
    EXPECT_NEAR(P(3).x, bot.x, 0.6f);
    EXPECT_TRUE(juego.jugando);
    // An end of play would have left a call in the recorded menu list.
    EXPECT_TRUE(menu.llamadas.empty());
}

}  // namespace
}  // namespace N020_Voleibol
