// A bullet of the kill race: a kill for its shooter, counted once however many bullets strike in one
// step; an enemy not yet on screen is passed; bullets of the two sides that meet both vanish; an
// enemy's bullet makes a ship blink.
#include <gtest/gtest.h>

#include "tests/games/shooters/014_Naves/NavesFixture.h"

namespace N014_Naves {
namespace {

class BalaNavesTest : public NavesFixture {};

TEST_F(BalaNavesTest, AnEnemyShotDownCountsOneKillForItsShooterEvenWhenTwoBulletsStrike) {
    G014_Naves& juego = ConBots(3, 0);
    StepFrames(1);
    Congelar();
    Enemigo& enemigo = EnemigoEn({2, 1});
    Tiro(1, {1.7f, 1});
    Tiro(2, {1.75f, 1.05f});
    StepFrames(2);
    EXPECT_TRUE(enemigo.derribado);
    EXPECT_EQ(juego.Muertos(1) + juego.Muertos(2), 1);
    StepFrames(30);
    EXPECT_EQ(juego.Muertos(1) + juego.Muertos(2), 1);
    EXPECT_EQ(juego.Muertos(0), 0);
}

TEST_F(BalaNavesTest, AShipsBulletPassesAnEnemyStillRightOfTheScreen) {
    G014_Naves& juego = ConBots(1, 0);
    StepFrames(1);
    Congelar();
    Enemigo& enemigo = EnemigoEn({juego.bordeDerecho + 1, 0});
    Bala& bala = Tiro(0, {juego.bordeDerecho + 0.5f, 0});
    StepFrames(20);
    EXPECT_FALSE(enemigo.derribado);
    EXPECT_FALSE(bala.gameObject().isPendingDestroy());
    EXPECT_GT(bala.transform().position().x, juego.bordeDerecho + 1.5f);
    EXPECT_EQ(juego.Muertos(0), 0);
}

TEST_F(BalaNavesTest, BulletsOfTheTwoSidesThatMeetBothVanish) {
    ConBots(1, 0);
    StepFrames(1);
    Congelar();
    Tiro(0, {0, 1});
    Tiro(-1, {1, 1});
    // Two bullets of the same side pass each other.
    Tiro(0, {0, -1});
    Tiro(0, {0.1f, -1}).velocidad = 0;
    StepFrames(20);
    ASSERT_EQ(Balas().size(), 2u);
    for (Bala* b : Balas()) EXPECT_FLOAT_EQ(b->transform().position().y, -1);
}

TEST_F(BalaNavesTest, AnEnemysBulletMakesTheShipItMeetsBlink) {
    ConBots(2, 0);
    StepFrames(1);
    Congelar();
    Poner(1, {0, 2});
    Tiro(-1, {0.8f, 2});
    StepFrames(20);
    EXPECT_TRUE(Nave(1).parpadeando);
    EXPECT_FALSE(Nave(0).parpadeando);
    EXPECT_TRUE(Balas().empty());
}

}  // namespace
}  // namespace N014_Naves
