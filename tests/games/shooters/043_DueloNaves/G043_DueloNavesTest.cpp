// The dogfight's controller: who flies at each level, the starting circle, the ends of each mode with
// their standings, a death counted once, the Single continue and the power-ups' timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "tests/games/shooters/043_DueloNaves/DueloNavesFixture.h"

namespace N043_DueloNaves {
namespace {

class G043_DueloNavesTest : public DueloNavesFixture {};

// The number of bots is (level - 1) / 4 + 1 in whole numbers: level 4 gives 0 + 1, level 5 gives 1
// + 1 and level 20 gives 4 + 1. Several cases sit on both sides of a step, where an error of one
// level would show.
TEST_F(G043_DueloNavesTest, SingleBringsOneBotMoreEveryFourLevelsEachShipOfItsOwnType) {
    struct Caso {
        int nivel;
        int bots;
    };
    for (const Caso caso : {Caso{1, 1}, Caso{4, 1}, Caso{5, 2}, Caso{8, 2}, Caso{9, 3}, Caso{13, 4}, Caso{16, 4}, Caso{17, 5},
                            Caso{20, 5}}) {
        G043_DueloNaves& juego = Single(caso.nivel);
        ASSERT_EQ(juego.jugadoresBot(), caso.bots) << "level " << caso.nivel;
        ASSERT_EQ(juego.jugadoresTotales(), caso.bots + 1);
        // A set keeps one copy of each value, so its size reaches the number of ships only when no
        // type repeats.
        std::set<int> tipos;
        for (int n = 0; n < juego.Total(); ++n) {
            tipos.insert(Nave(n).tipoNave);
            EXPECT_EQ(Nave(n).gameObject().name, n == 0 ? "Player0" : "Player" + std::to_string(n) + "Bot");
            EXPECT_EQ(Nave(n).bot, n > 0);
        }
        EXPECT_EQ(tipos.size(), size_t(juego.Total())) << "no two ships share a type";
    }
}

TEST_F(G043_DueloNavesTest, ShipsStartOnACircleOfThreeOddOnesFacingLeft) {
    G043_DueloNaves& juego = ConBots(2, 4);
    ASSERT_EQ(juego.Total(), 6);
    for (int n = 0; n < 6; ++n) {
        const engine::Vector3 p = Nave(n).transform().position();
        EXPECT_NEAR(std::hypot(p.x, p.y), 3, 1e-4f);
        EXPECT_EQ(Nave(n).facingRight, n % 2 == 0);
        EXPECT_EQ(Nave(n).transform().localScale().x > 0, n % 2 == 0);
        // Each one 60 degrees clockwise from the one before.
        const engine::Vector3 q = Nave((n + 1) % 6).transform().position();
        // With x as its first argument, atan2 measures from the upward axis. The remainder below
        // folds the difference into half a turn either way, so the pair that crosses the wrap
        // compares like the others: a raw -300 degrees becomes 60.
        const float giro = std::atan2(p.x, p.y) - std::atan2(q.x, q.y);
        EXPECT_NEAR(std::remainder(giro, 2 * float(M_PI)), 60.f * float(M_PI) / 180.f, 1e-3f);
    }
}

// What counts is the humans still flying, not the bots. With a single human the first death of any
// ship ends the game, while with three humans the loss of the bot changes nothing.
TEST_F(G043_DueloNavesTest, DeviceEndsOnceAtMostOneHumanIsLeftFlying) {
    struct Caso {
        const char* que;
        int humanos, bots;
        std::vector<int> muertes;
        bool termina;
        std::vector<int> orden;
    };
    // The order holds humans only: the one still flying first, then the fallen from last to first.
    // With deaths 0, 3, 2 among humans 0 to 2, ship 1 survives, 2 fell after 0 and bot 3 is left
    // out, which gives 1, 2, 0.
    const Caso casos[] = {
        {"one human, a bot goes first", 1, 2, {2}, true, {0}},
        {"one human, he goes first", 1, 2, {0}, true, {0}},
        {"two humans, the first goes", 2, 0, {1}, true, {0, 1}},
        {"three humans and a bot, the bot goes", 3, 1, {3}, false, {}},
        {"three humans, two go", 3, 1, {0, 3, 2}, true, {1, 2, 0}},
    };
    for (const Caso& caso : casos) {
        G043_DueloNaves& juego = ConBots(caso.humanos, caso.bots);
        // Cleared here so that the count below covers this case's deaths alone.
        menu.llamadas.clear();
        StepFrames(1);
        Congelar();
        for (int n : caso.muertes) Destruir(n);
        EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), caso.termina ? 1 : 0) << caso.que;
        EXPECT_EQ(juego.jugando, !caso.termina) << caso.que;
        if (!caso.termina) continue;
        EXPECT_EQ(Orden(), caso.orden) << caso.que;
        EXPECT_TRUE(Tabla().puntuacionOculta);
        EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
        // The places carry the whole result: each entry has the same -1, and the table is marked
        // to hide it.
        for (const auto& e : Tabla().listaPosiciones) EXPECT_FLOAT_EQ(e.puntuacion, -1);
    }
}

TEST_F(G043_DueloNavesTest, ADeadShipDiesOnceAndNothingCountsAfterTheEnd) {
    G043_DueloNaves& juego = ConBots(3, 1);
    StepFrames(1);
    Congelar();
    // A hit takes 10 of the 100 life, so nine leave the ship at 10 and the next one destroys it.
    for (int k = 0; k < 9; ++k) Nave(1).RecibirDisparo();
    // The last hit and one more in the same step, then a direct second death.
    Nave(1).RecibirDisparo();
    Nave(1).RecibirDisparo();
    juego.Morir(1);
    // Two hits and a direct call reached the death, yet one death and one explosion are counted.
    EXPECT_EQ(juego.muertosDispositivo, 1);
    EXPECT_EQ(Explosiones(), 1);
    EXPECT_FALSE(Nave(1).gameObject().activeSelf());
    EXPECT_FALSE(juego.controlJoystick->JoystickDeJugador(1)->gameObject().activeSelf());
    // Ship 0 is now the only human of three left, which ends the game.
    Destruir(2);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // After the end no ship loses life or dies.
    Destruir(0);
    juego.Morir(3);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(juego.muertosDispositivo, 2);
    EXPECT_TRUE(Nave(0).gameObject().activeSelf());
    EXPECT_EQ(Orden(), (std::vector<int>{0, 2, 1}));
}

// Level 9 flies three bots, so the first two deaths must leave the menu unopened.
TEST_F(G043_DueloNavesTest, SingleIsWonWhenEveryBotIsDownAndLostWithTheHuman) {
    G043_DueloNaves& juego = Single(9);
    StepFrames(1);
    Congelar();
    Destruir(1);
    Destruir(2);
    EXPECT_EQ(juego.muertosBot, 2);
    EXPECT_TRUE(menu.llamadas.empty());
    Destruir(3);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    // The flag tells the two endings apart: false for this win, true when the human's second death
    // closes the level.
    EXPECT_EQ(menu.ultimoMuerto, false);
    EXPECT_FALSE(juego.jugando);

    Single(1);
    StepFrames(1);
    Congelar();
    // Drops the call left by the won game, since the comparison below is with the whole list.
    menu.llamadas.clear();
    Destruir(0);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
}

TEST_F(G043_DueloNavesTest, TheContinueBringsPlayerZeroBackWhereHeFellWithFullLifeAndHisWeapon) {
    G043_DueloNaves& juego = Single(5);
    StepFrames(1);
    Congelar();
    // Level 5 has two bots. One falls before the human does, to show that the continue brings back
    // player 0 and not the bots.
    Destruir(1);
    Nave(0).RecogerMejora(2);
    Poner(0, {2, -1.5f}, true);
    // One bullet from a bot and one from the player himself, so the clearing is checked for both
    // owners.
    Tiro(2, {-6, 3}, 1);
    Tiro(0, {-6, -3}, 1);
    Destruir(0);
    ASSERT_EQ(menu.llamadas.back(), "AbrirMenuRewarded");
    // One explosion belongs to bot 1 and the other to player 0; the continue must remove both.
    EXPECT_EQ(Explosiones(), 2);
    juego.ContinuarJuego();
    StepFrames(1);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(Nave(0).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Vida(0), 100);
    EXPECT_NEAR(Nave(0).transform().position().x, 2, 1e-4f);
    EXPECT_NEAR(Nave(0).transform().position().y, -1.5f, 1e-4f);
    EXPECT_EQ(Nave(0).balaActual, 2);
    EXPECT_FLOAT_EQ(Nave(0).frecuenciaBala, 0.5f);
    EXPECT_TRUE(Balas().empty()) << "every bullet in flight vanishes";
    EXPECT_EQ(Explosiones(), 0);
    EXPECT_FALSE(Nave(1).gameObject().activeSelf()) << "a destroyed bot stays destroyed";
    EXPECT_EQ(juego.muertosBot, 1);
    // He can be hit again; a second death ends the level without the offer.
    Nave(0).RecibirDisparo();
    EXPECT_FLOAT_EQ(Vida(0), 90);
    Destruir(0);
    EXPECT_EQ(menu.llamadas.back(), "AbrirMenuFinJuegoSingle");
    EXPECT_EQ(menu.ultimoMuerto, true);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
}

TEST_F(G043_DueloNavesTest, APowerUpOnTheFirstFrameThenOneEveryFiveToTenSecondsOfPlay) {
    G043_DueloNaves& juego = ConBots(1, 1);
    std::vector<float> nacidas;
    // Those of the frame before: one not among them is new (a freed one's address may come back later).
    std::set<Mejoras*> antes;
    const auto contar = [&] {
        std::set<Mejoras*> ahora;
        for (Mejoras* m : Mejoras_()) {
            ahora.insert(m);
            if (!antes.count(m)) nacidas.push_back(engine::Time::time());
        }
        antes = ahora;
    };
    StepFrames(1);
    contar();
    ASSERT_EQ(nacidas.size(), 1u) << "one made on the first frame of play";
    // Puts the next shot far beyond the run, so no ship falls to bullets and play lasts the fifty
    // seconds.
    for (int n = 0; n < 2; ++n) Nave(n).temporizadorBala = 1e9f;
    // At 60 frames a second this is 50 seconds. With gaps of at most ten, about five more follow
    // the first, so asking for five in all leaves one to spare.
    for (int f = 0; f < 60 * 50; ++f) {
        StepFrames(1);
        contar();
    }
    ASSERT_GE(nacidas.size(), 5u);
    for (size_t k = 1; k < nacidas.size(); ++k) {
        // A birth is only noticed at the end of a frame, so the gap may be off by about 1/60 of a
        // second; 0.02 covers that.
        EXPECT_GE(nacidas[k] - nacidas[k - 1], 5.f - 0.02f);
        EXPECT_LE(nacidas[k] - nacidas[k - 1], 10.f + 0.02f);
    }
    // None is made while play is stopped.
    juego.jugando = false;
    const size_t hechas = nacidas.size();
    // Twelve seconds is longer than the longest gap, so a timer still running would have made one.
    for (int f = 0; f < 60 * 12; ++f) {
        StepFrames(1);
        contar();
    }
    EXPECT_EQ(nacidas.size(), hechas);
}

TEST_F(G043_DueloNavesTest, APowerUpComesFromBeyondAnEdgeAndDriftsTowardTheMiddle) {
    G043_DueloNaves& juego = ConBots(1, 1);
    for (int vez = 0; vez < 40; ++vez) {
        // Makes a power-up due at once on each frame instead of waiting for its timer.
        juego.temporizadorMejoras = 0;
        StepFrames(1);
    }
    const std::vector<Mejoras*> mejoras = Mejoras_();
    ASSERT_GE(mejoras.size(), 30u);
    for (const Mejoras* m : mejoras) {
        const engine::Vector3 p = m->transform().position();
        // A margin of 1 beyond the edge, less what it drifted in at most 40 frames.
        const float margen = 1 - 40 * 0.8f / 60 - 0.01f;
        const bool fuera = p.x < juego.bordeIzquierdo - margen || p.x > juego.bordeDerecho + margen || p.y < juego.bordeInferior - margen ||
                           p.y > juego.bordeSuperior + margen;
        EXPECT_TRUE(fuera) << p.x << ", " << p.y;
        EXPECT_GE(m->tipoMejora, 0);
        EXPECT_LT(m->tipoMejora, 4);
        EXPECT_GE(m->velocidadMejoras, 0.5f);
        EXPECT_LE(m->velocidadMejoras, 0.8f);
        // Its line passes within 3.5 units of the middle.
        const engine::Vector2 a{p.x, p.y};
        // The cross product of position and a direction of length one is the distance from the
        // middle to the line of flight. From (10, 2) heading (-1, 0) it gives 2.
        const float lado = std::fabs(a.x * m->direccion.y - a.y * m->direccion.x);
        EXPECT_LE(lado, 3.5f + 1e-3f);
    }
}

}  // namespace
}  // namespace N043_DueloNaves
