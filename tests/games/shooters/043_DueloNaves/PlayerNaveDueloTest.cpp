// A dogfight ship: its weapons and shield, ten hits to destroy it, the play area it keeps to, the look
// it takes, and the bot's two modes (attack the nearest ship it can hurt, dodge the nearest bullet).
#include <gtest/gtest.h>

#include <cmath>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tests/games/shooters/043_DueloNaves/DueloNavesFixture.h"

namespace N043_DueloNaves {
namespace {

class PlayerNaveDueloTest : public DueloNavesFixture {};

TEST_F(PlayerNaveDueloTest, WeaponsLastUntilTheNextOneAndTheShieldTenSeconds) {
    ConBots(2, 0);
    StepFrames(1);
    Congelar();
    PlayerNaveDuelo& nave = Nave(0);
    EXPECT_EQ(nave.balaActual, 0);
    EXPECT_FLOAT_EQ(nave.frecuenciaBala, 1);
    struct Caso {
        int tipo, bala;
        float frecuencia;
    };
    // The cases run in order on one ship. Types 3 and 7 must leave weapon 2 in place, and then 1
    // and 0 replace it although they fire more slowly. The shield taken in the second case is
    // still on after the loop.
    for (const Caso caso : {Caso{2, 2, 0.5f}, Caso{3, 2, 0.5f}, Caso{7, 2, 0.5f}, Caso{1, 1, 0.75f}, Caso{0, 0, 1}}) {
        nave.RecogerMejora(caso.tipo);
        EXPECT_EQ(nave.balaActual, caso.bala) << "power-up " << caso.tipo;
        EXPECT_FLOAT_EQ(nave.frecuenciaBala, caso.frecuencia) << "power-up " << caso.tipo;
    }
    ASSERT_TRUE(nave.escudoActivo);
    EXPECT_TRUE(nave.escudo->activeSelf());
    StepSeconds(6);
    // A shield taken while one is on starts its ten seconds again.
    nave.RecogerMejora(3);
    // Fourteen seconds after the first shield but only eight after the second, so it would be off
    // by now had the time not started again. The next 2.2 seconds pass the ten.
    StepSeconds(8);
    EXPECT_TRUE(nave.escudoActivo);
    StepSeconds(2.2f);
    EXPECT_FALSE(nave.escudoActivo);
    EXPECT_FALSE(nave.escudo->activeSelf());
}

TEST_F(PlayerNaveDueloTest, TenHitsDestroyAShipAndAHitUnderTheShieldDoesNotCount) {
    G043_DueloNaves& juego = ConBots(3, 0);
    StepFrames(1);
    Congelar();
    // Five hits leave 50, the one under the shield takes nothing, and four more leave 10. The ship
    // must still be in play there and fall with the tenth that counts.
    for (int k = 0; k < 5; ++k) Nave(1).RecibirDisparo();
    Nave(1).SwitchEscudo(true);
    Nave(1).RecibirDisparo();
    EXPECT_FLOAT_EQ(Vida(1), 50);
    Nave(1).SwitchEscudo(false);
    for (int k = 0; k < 4; ++k) Nave(1).RecibirDisparo();
    EXPECT_TRUE(juego.EnJuego(1));
    Nave(1).RecibirDisparo();
    EXPECT_FALSE(juego.EnJuego(1));
    EXPECT_FALSE(Nave(1).gameObject().activeSelf());
}

TEST_F(PlayerNaveDueloTest, AShipKeepsInsideThePlayAreaWhateverItsStickSays) {
    G043_DueloNaves& juego = ConBots(1, 1);
    StepFrames(1);
    Congelar();
    // At 3 units a second, four seconds would carry the ship 12 units, far past the height limit
    // of 3.5, so the final height shows the limit and not the flight.
    Nave(0).velocidad = 3;
    ASSERT_EQ(EntradaAsientos::Empujar(0, {0, 1}), "");
    StepSeconds(4);
    EXPECT_FLOAT_EQ(Nave(0).transform().position().y, 3.5f);
    ASSERT_EQ(EntradaAsientos::Empujar(0, {1, -0.2f}), "");
    StepSeconds(12);
    EXPECT_NEAR(Nave(0).transform().position().x, juego.bordeDerecho - 0.3f, 1e-4f);
    EXPECT_TRUE(Nave(0).facingRight);
    // Steering left turns it round.
    ASSERT_EQ(EntradaAsientos::Empujar(0, {-1, 0}), "");
    StepFrames(2);
    EXPECT_FALSE(Nave(0).facingRight);
    EXPECT_LT(Nave(0).transform().localScale().x, 0);
    // The push is set through a static call and not through this test's ship, so the stick is put
    // back to rest before leaving.
    ASSERT_EQ(EntradaAsientos::Empujar(0, {0, 0}), "");
}

TEST_F(PlayerNaveDueloTest, ItsLookShowsTheTypeAndThePlayersColour) {
    ConBots(2, 1);
    const VariablesGlobales& globales = *VariablesGlobales::instance;
    for (int n = 0; n < 3; ++n) {
        PlayerNaveDuelo& nave = Nave(n);
        // The ship's children are found by position: 1 is the muzzle, 2 the trail and 3 the sprite
        // in the player's colour. Reordering them breaks these checks, and the pilot that reads
        // child 1 as the muzzle.
        engine::Transform& t = nave.transform();
        const engine::Color color = globales.ColorJugador(n);
        EXPECT_EQ(t.GetChild(3)->gameObject().GetComponent<engine::SpriteRenderer>()->color, color);
        const size_t tipo = size_t(nave.tipoNave);
        EXPECT_FLOAT_EQ(t.GetChild(1)->localPosition().x, nave.puntosDisparo[tipo].x);
        EXPECT_FLOAT_EQ(t.GetChild(1)->localPosition().y, nave.puntosDisparo[tipo].y);
        EXPECT_FLOAT_EQ(t.GetChild(2)->localPosition().x, nave.puntosTrail[tipo].x);
        const auto* trail = t.GetChild(2)->gameObject().GetComponent<engine::TrailRenderer>();
        // The trail goes from opaque at the ship to fully transparent at its end, which still
        // carries the player's colour.
        EXPECT_FLOAT_EQ(trail->startColor.a, 1);
        EXPECT_FLOAT_EQ(trail->endColor.a, 0);
        EXPECT_FLOAT_EQ(trail->endColor.r, color.r);
    }
}

TEST_F(PlayerNaveDueloTest, ABotTurnsToDefendOnItsFirstFrameThenAlternates) {
    ConBots(1, 1);
    StepFrames(1);
    PlayerNaveDuelo& bot = Nave(1);
    EXPECT_EQ(bot.IA_estado, IA_Estados::defendiendo);
    const float ahora = engine::Time::time();
    // The mode's end was set during the frame, so the lower bounds allow 0.02 seconds for the
    // clock.
    EXPECT_GE(bot.IA_temporizadorEstado - ahora, 0.2f - 0.02f);
    EXPECT_LE(bot.IA_temporizadorEstado - ahora, 1.2f);
    // Zero is already past, so the direct call below changes the mode without running a frame, and
    // the time read above still holds.
    bot.IA_temporizadorEstado = 0;
    bot.GestionarEstado();
    EXPECT_EQ(bot.IA_estado, IA_Estados::atacando);
    EXPECT_GE(bot.IA_distanciaAtaque, 3.f);
    EXPECT_LE(bot.IA_distanciaAtaque, 6.f);
    EXPECT_GE(bot.IA_temporizadorEstado - ahora, 1.2f - 0.02f);
}

TEST_F(PlayerNaveDueloTest, AnAttackingBotClosesInThenLinesUpWithTheNearestHuman) {
    ConBots(2, 2);
    StepFrames(1);
    Congelar();
    PlayerNaveDuelo& bot = Nave(2);
    Poner(2, {0, 0}, true);
    Poner(0, {-8, 1}, true);
    Poner(1, {5, 2}, true);
    Poner(3, {1, 0}, true);  // another bot, nearer, is no target
    bot.IA_estado = IA_Estados::atacando;
    bot.IA_distanciaAtaque = 4;
    // Human 1 is 5.39 units away and human 0 is 8.06, so 1 is the target. That is beyond the
    // attack distance of 4, and the bot heads straight for it with a direction of length one.
    const engine::Vector2 lejos = bot.DireccionBot();
    EXPECT_NEAR(lejos.x, 5 / std::hypot(5.f, 2.f), 1e-4f);
    EXPECT_NEAR(lejos.y, 2 / std::hypot(5.f, 2.f), 1e-4f);
    // Now 3.16 units away, inside the attack distance: the bot moves only in height. The tiny x is
    // enough to choose the side it faces without closing in.
    Poner(1, {-3, -1}, true);
    const engine::Vector2 cerca = bot.DireccionBot();
    EXPECT_FLOAT_EQ(cerca.x, -0.001f);
    EXPECT_FLOAT_EQ(cerca.y, -1);
    // A difference of 0.02 in height counts as level, which keeps the bot from trembling around
    // the target's row.
    Poner(1, {-3, 0.02f}, true);
    EXPECT_FLOAT_EQ(bot.DireccionBot().y, 0) << "lined up, it only faces the target";
}

TEST_F(PlayerNaveDueloTest, AnAttackingBotWhoseTargetIsShieldedStopsAndDodgesFromTheNextFrame) {
    ConBots(1, 1);
    StepFrames(1);
    Congelar();
    PlayerNaveDuelo& bot = Nave(1);
    Poner(1, {0, 0}, true);
    Poner(0, {6, 1}, false);
    Nave(0).SwitchEscudo(true);
    bot.IA_estado = IA_Estados::atacando;
    // The mode has five seconds left, so the change seen after one frame comes from the shield and
    // not from the timer.
    bot.IA_temporizadorEstado = engine::Time::time() + 5;
    // The first call only gives a standstill; the new mode is checked after the next frame.
    const engine::Vector2 d = bot.DireccionBot();
    EXPECT_FLOAT_EQ(d.x, 0);
    EXPECT_FLOAT_EQ(d.y, 0);
    StepFrames(1);
    EXPECT_EQ(bot.IA_estado, IA_Estados::defendiendo);
}

TEST_F(PlayerNaveDueloTest, ADefendingBotDodgesTheNearestBulletOfAnotherShipAndKeepsTheDodge) {
    ConBots(1, 2);
    StepFrames(1);
    Congelar();
    PlayerNaveDuelo& bot = Nave(1);
    Poner(1, {0, 0}, true);
    bot.IA_estado = IA_Estados::defendiendo;
    bot.IA_temporizadorEstado = 1e9f;
    // Its own bullet next to it is no danger, nor one 5 units away.
    Tiro(1, {0.2f, 0.3f}, 1);
    // Given no speed, so it stays at the distance being tested.
    Tiro(0, {-5, 0}, 1).velocidadBala = 0;
    EXPECT_FLOAT_EQ(bot.DireccionBot().y, 0);
    // Another bot's bullet counts too: above it, the bot goes down.
    Tiro(2, {2, 0.5f}, -1).velocidadBala = 0;
    EXPECT_FLOAT_EQ(bot.DireccionBot().y, -1);
    // The dodge is kept for half a second, even with the danger gone.
    for (Bala* b : Balas()) b->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(bot.DireccionBot().y, -1);
    // Slightly longer than the half second the dodge is kept.
    StepSeconds(0.55f);
    // Set again after the frames that ran, so the call below is sure to take the defending path.
    bot.IA_estado = IA_Estados::defendiendo;
    EXPECT_FLOAT_EQ(bot.DireccionBot().y, 0);
}

TEST_F(PlayerNaveDueloTest, BotsFlyAtTheirLevelsPace) {
    // The lowest and highest levels of the bots' pace: factors of 0.11 and 0.3 on a speed of 3, or
    // 0.33 and 0.9 units in the second flown.
    for (const int nivel : {1, 20}) {
        Single(nivel);
        StepFrames(1);
        Congelar();
        PlayerNaveDuelo& bot = Nave(1);
        bot.velocidad = 3;
        Poner(1, {0, 0}, true);
        // Level with the bot and far off: even after 0.9 units it is more than 9 away, well beyond
        // the attack distance of 3, so the bot flies straight along x the whole time.
        Poner(0, {10, 0}, true);
        bot.IA_estado = IA_Estados::atacando;
        bot.IA_distanciaAtaque = 3;
        bot.IA_temporizadorEstado = 1e9f;
        StepSeconds(1);
        EXPECT_NEAR(bot.transform().position().x, 3 * (0.1f + 0.01f * float(nivel)), 0.02f) << "level " << nivel;
    }
}

}  // namespace
}  // namespace N043_DueloNaves
