// A player ship of the kill race: the blink after a hit (no fire, one sound, lengthened by a second
// hit), the ram, the edges it is held to, and the bot's box casts and modes.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/controls/EntradaAsientos.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/shooters/014_Naves/NavesFixture.h"

namespace N014_Naves {
namespace {

// Puts one ship in a field emptied by Congelar, places by hand what it should meet, and reads its
// state or the push it chooses. The first three tests let time run to follow the blink, the ram
// and the top edge. The bot tests set IA_estado and the distances themselves and call FuerzaBot
// directly, so the result comes from the placed objects and not from how the bot would have flown
// there.
class JugadorNaveTest : public NavesFixture {};

TEST_F(JugadorNaveTest, AShipHitTwiceBlinksUntilFourSecondsAfterTheSecondHitHoldingItsFire) {
    ConBots(2, 0);
    StepFrames(1);
    Congelar();
    JugadorNave& nave = Nave(0);
    // Undoes the hold set by Congelar: a shot is due at once, so the blink alone keeps the ship
    // from firing.
    nave.proximaBala = 0;
    nave.Parpadear();
    ASSERT_TRUE(nave.aSource->isPlaying());
    // Silenced by hand, so that a sound started by the second hit would show.
    nave.aSource->Stop();
    StepSeconds(2);
    nave.Parpadear();
    EXPECT_FALSE(nave.aSource->isPlaying()) << "the hit sound plays once per blink";
    const float fin = engine::Time::time() + 4;
    EXPECT_TRUE(Balas().empty()) << "no fire while blinking";
    // This is 5.8 s after the first hit and 3.8 s after the second, so the ship would have stopped
    // blinking already if the second hit had not restarted the four seconds.
    StepSeconds(3.8f);
    EXPECT_TRUE(nave.parpadeando);
    EXPECT_TRUE(Balas().empty());
    StepSeconds(0.4f);
    EXPECT_FALSE(nave.parpadeando);
    EXPECT_NEAR(nave.proximaBala, fin + nave.espacioBalas, 0.05f) << "a fresh shot delay after the blink";
    EXPECT_FLOAT_EQ(nave.spr->color.a, 1);
    // The clock now stands about 0.2 s past the end of the blink, so this step passes the first
    // shot's time by about a quarter of a second, too little for a second bullet.
    StepSeconds(nave.espacioBalas + 0.05f);
    EXPECT_EQ(Balas().size(), 1u);
}

TEST_F(JugadorNaveTest, AShipThatRamsAnEnemyDestroysItWithoutAKillAndBlinks) {
    G014_Naves& juego = ConBots(2, 0);
    StepFrames(1);
    Congelar();
    Poner(0, {0, 0});
    // Close enough to the ship at the origin for the two to touch within the next frames.
    Enemigo& enemigo = EnemigoEn({0.3f, 0});
    StepFrames(3);
    EXPECT_TRUE(enemigo.derribado);
    EXPECT_TRUE(Nave(0).parpadeando);
    EXPECT_EQ(juego.Muertos(0), 0);
    // The rammed enemy stays in the scene, marked derribado, until its three seconds are over.
    StepSeconds(3.1f);
    EXPECT_TRUE(Enemigos().empty()) << "gone 3 s later";
}

TEST_F(JugadorNaveTest, AHumanShipPushedAgainstTheTopStopsThereAtRest) {
    G014_Naves& juego = ConBots(1, 0);
    StepFrames(1);
    Congelar();
    ASSERT_EQ(EntradaAsientos::Empujar(0, {0.2f, 1}), "");
    StepSeconds(4);
    JugadorNave& nave = Nave(0);
    // Each step it crosses 4 it is put back with no speed; it never drifts beyond.
    for (int k = 0; k < 30; ++k) {
        StepFrames(1);
        EXPECT_LE(nave.rb->position().y, juego.bordeSuperior + 0.1f);
    }
    EXPECT_NEAR(nave.rb->position().y, 4, 0.1f);
    // Letting go of the stick must neither drop the ship from the edge nor let it slide past.
    ASSERT_EQ(EntradaAsientos::Empujar(0, {0, 0}), "");
    StepFrames(5);
    EXPECT_NEAR(nave.rb->position().y, 4, 0.1f);
}

TEST_F(JugadorNaveTest, TheBotsCastsFindEnemiesAndTheirBulletsAndStepAside) {
    struct Caso {
        const char* que;
        // An enemy (true) or an enemy's bullet (false), at this offset from the bot.
        bool enemigo;
        engine::Vector2 donde;
        engine::Vector2 fuerza;
    };
    const Caso casos[] = {
        {"an enemy just above: down", true, {0, 0.9f}, {0, -1}},
        {"a bullet just below: up", false, {0, -0.9f}, {0, 1}},
        {"an enemy close ahead, a little above: down and back", true, {2, 0.3f}, {-1, -1}},
        {"a bullet far ahead, a little below: up and back by half", false, {3.6f, -0.2f}, {-0.5f, 1}},
    };
    for (const Caso& caso : casos) {
        // A new game for each case, so that no enemy or bullet of the one before is left for the
        // casts to find.
        ConBots(1, 1);
        StepFrames(1);
        Congelar();
        JugadorNave& bot = Nave(1);
        // With the bot at the origin, the offset in the table is also the position in the world.
        // The human's ship waits three units below.
        Poner(1, {0, 0});
        Poner(0, {0, -3});
        bot.IA_distaciaEsquivar = 4;
        // Mode 3 gives no push of its own, so whatever comes back is the dodge.
        bot.IA_estado = 3;
        if (caso.enemigo) EnemigoEn(caso.donde);
        else {
            Tiro(-1, caso.donde).velocidad = 0;
            StepFrames(1);  // it takes the enemies' layer before its first frame
        }
        const engine::Vector2 f = bot.FuerzaBot();
        EXPECT_FLOAT_EQ(f.x, caso.fuerza.x) << caso.que;
        EXPECT_FLOAT_EQ(f.y, caso.fuerza.y) << caso.que;
    }
}

TEST_F(JugadorNaveTest, TheBotsCastsNeverFindItsOwnShipOtherShipsOrTheirBullets) {
    ConBots(1, 1);
    StepFrames(1);
    Congelar();
    JugadorNave& bot = Nave(1);
    Poner(1, {0, 0});
    // The other ship and both bullets stand about where an enemy or its bullet would make the bot
    // dodge, so a cast that picked up any of them would give a push other than zero.
    Poner(0, {0, 0.8f});
    Tiro(0, {1.5f, 0}).velocidad = 0;
    Tiro(1, {0, -0.8f}).velocidad = 0;
    StepFrames(1);
    bot.IA_estado = 3;
    const engine::Vector2 f = bot.FuerzaBot();
    EXPECT_FLOAT_EQ(f.x, 0);
    EXPECT_FLOAT_EQ(f.y, 0) << "holding, as nothing was found";
    // The casts must not leave the ship on miLayer0 once FuerzaBot returns.
    EXPECT_NE(bot.gameObject().layer, engine::Layers::miLayer0);
}

TEST_F(JugadorNaveTest, WithNothingCloseABotFollowsItsMode) {
    ConBots(1, 1);
    StepFrames(1);
    Congelar();
    JugadorNave& bot = Nave(1);
    Poner(1, {-10, 0});
    Poner(0, {-10, -3});
    bot.IA_distanciaAtacar = 6;
    // Enemies more than 6 ahead pull it toward their height; one nearer does not.
    EnemigoEn({0, 2});
    EnemigoEn({2, 3});
    EnemigoEn({-5, -2});
    struct Caso {
        int estado;
        engine::Vector2 fuerza;
    };
    // No frame runs between the modes, so each one is asked about the same field.
    for (const Caso caso : {Caso{0, {0, 1}}, Caso{1, {0, -1}}, Caso{3, {0, 0}}, Caso{2, {0.2f, 2}}, Caso{5, {0.2f, 2}}}) {
        bot.IA_estado = caso.estado;
        const engine::Vector2 f = bot.FuerzaBot();
        EXPECT_NEAR(f.x, caso.fuerza.x, 1e-5f) << "mode " << caso.estado;
        EXPECT_NEAR(f.y, caso.fuerza.y, 1e-5f) << "mode " << caso.estado;
    }
}

}  // namespace
}  // namespace N014_Naves
