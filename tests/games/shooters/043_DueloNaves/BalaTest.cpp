// A dogfight bullet: who it harms (and the bot-against-bot burst that harms nobody), a shield that
// swallows it, its straight flight along x, the fourteen steps of its burst and where it goes back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "tests/games/shooters/043_DueloNaves/DueloNavesFixture.h"

namespace N043_DueloNaves {
namespace {

class BalaDueloNavesTest : public DueloNavesFixture {};

TEST_F(BalaDueloNavesTest, ABulletHarmsTheShipItMeetsUnlessBothAreBots) {
    struct Caso {
        const char* que;
        int tirador, blanco;
        float vida;
    };
    // Players 0 and 1 are humans, 2 and 3 bots.
    const Caso casos[] = {
        {"a human's bullet on a bot", 0, 2, 90},
        {"a bot's bullet on a human", 2, 1, 90},
        {"a human's bullet on another human", 1, 0, 90},
        {"a bot's bullet on another bot bursts harmlessly", 3, 2, 100},
    };
    for (const Caso& caso : casos) {
        ConBots(2, 2);
        StepFrames(1);
        Congelar();
        for (int n = 0; n < 4; ++n) Poner(n, {-10.f + 2.5f * float(n), -3.f + 2.f * float(n)}, true);
        Poner(caso.blanco, {2, 0}, true);
        Bala& bala = Tiro(caso.tirador, {0.5f, 0}, 1);
        StepFrames(20);
        EXPECT_FLOAT_EQ(Vida(caso.blanco), caso.vida) << caso.que;
        EXPECT_TRUE(bala.impacto || !bala.gameObject().activeSelf()) << caso.que << ": it bursts in every case";
    }
}

TEST_F(BalaDueloNavesTest, AShieldSwallowsTheBulletWithoutBurstOrSound) {
    ConBots(2, 0);
    StepFrames(1);
    Congelar();
    Poner(0, {-6, 0}, true);
    Poner(1, {2, 0}, true);
    Nave(1).SwitchEscudo(true);
    Bala& bala = Tiro(0, {0.5f, 0}, 1);
    // Until it arrives, only the shot's own sound has played.
    bala.audioSourceExplosion->Stop();
    StepFrames(20);
    EXPECT_FALSE(bala.gameObject().activeSelf());
    EXPECT_FALSE(bala.impacto);
    EXPECT_FALSE(bala.audioSourceExplosion->isPlaying());
    EXPECT_FLOAT_EQ(Vida(1), 100);
}

TEST_F(BalaDueloNavesTest, AShipFiresOnlyAlongTheWayItFaces) {
    G043_DueloNaves& juego = ConBots(2, 0);
    StepFrames(1);
    Congelar();
    // Player 1 sits behind player 0 and above it: neither is in the line of fire.
    Poner(0, {0, 0}, true);
    Poner(1, {-3, 0.1f}, true);
    Nave(0).temporizadorBala = 0;
    StepFrames(1);
    std::vector<Bala*> balas = Balas();
    ASSERT_EQ(balas.size(), 1u);
    Bala& bala = *balas[0];
    EXPECT_EQ(bala.sentido, 1);
    const float y = bala.transform().position().y;
    const float x = bala.transform().position().x;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bala.transform().position().y, y) << "no drift along y";
    EXPECT_NEAR(bala.transform().position().x - x, 6, 0.15f);
    EXPECT_FLOAT_EQ(Vida(1), 100);
    // It goes back to the pool past the edge.
    StepSeconds((juego.bordeDerecho + 3.5f - bala.transform().position().x) / 6);
    EXPECT_FALSE(bala.gameObject().activeSelf());
}

TEST_F(BalaDueloNavesTest, ABurstGrowsToSevenTenthsAndShrinksInFourteenSteps) {
    ConBots(2, 0);
    StepFrames(1);
    Congelar();
    Bala& bala = Tiro(0, {0, 5}, 1);
    bala.Impacto();
    EXPECT_FALSE(bala.GetComponent<engine::Collider2D>()->enabled());
    std::vector<float> escalas;
    for (int f = 0; f < 40 && bala.gameObject().activeSelf(); ++f) {
        const float e = bala.transform().localScale().x;
        if (escalas.empty() || std::fabs(escalas.back() - e) > 1e-4f) escalas.push_back(e);
        StepFrames(1);
    }
    EXPECT_FALSE(bala.gameObject().activeSelf());
    const std::vector<float> esperadas{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    ASSERT_EQ(escalas.size(), esperadas.size());
    for (size_t k = 0; k < esperadas.size(); ++k) EXPECT_NEAR(escalas[k], esperadas[k], 1e-4f) << k;
}

}  // namespace
}  // namespace N043_DueloNaves
