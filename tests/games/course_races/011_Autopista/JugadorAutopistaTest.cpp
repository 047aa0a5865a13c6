// The crosser: one step per press or tap, taps on the interface ignored, the Single count and win,
// and the bot's look at the traffic.
#include <gtest/gtest.h>

#include "games/course_races/011_Autopista/G011_Single.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/course_races/011_Autopista/AutopistaFixture.h"

namespace N011_Autopista {
namespace {

class JugadorAutopistaTest : public AutopistaFixture {};

// Two humans share the screen here, so the check on seat 0 shows that a press reaches only its own
// player. A step is one unit towards negative x, and 40 held frames still give just one.
TEST_F(JugadorAutopistaTest, HoldingTheButtonIsOneStepAndEachNewPressTheNext) {
    Device(2, 0);
    SinTrafico();
    EntradaAsientos::Pulsar(1);
    StepFrames(40);
    EXPECT_FLOAT_EQ(X(1), -1.f);
    EXPECT_FLOAT_EQ(X(0), 0.f);
    EntradaAsientos::Soltar(1);
    // The release needs a frame of its own, or the next press would look like the same hold going
    // on.
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(1), -1.f);
    EntradaAsientos::Pulsar(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(1), -2.f);
}

TEST_F(JugadorAutopistaTest, EachLaneShowsTheOtherStepPicture) {
    Device(1, 0);
    SinTrafico();
    JugadorAutopista& j = *Jugador(0);
    // The picture is checked before the press, so pass 0 covers the start, where paso % 2 is 0 and
    // picture 1 is expected. Pass 1 follows one step and expects picture 0.
    for (int paso = 0; paso < 4; ++paso) {
        // Odd lanes picture 0, even lanes picture 1.
        EXPECT_EQ(j.spr->sprite, j.spritesPasos[paso % 2 ? 0 : 1]) << paso;
        EntradaAsientos::Pulsar(0);
        StepFrames(1);
        EntradaAsientos::Soltar(0);
        StepFrames(1);
    }
    EXPECT_EQ(j.spr->color, VariablesGlobales::instance->coloresJugadores[0]);
}

TEST_F(JugadorAutopistaTest, SingleATapIsOneStepAndATapOnThePauseButtonIsNone) {
    G011_Autopista& juego = Single(0);
    SinTrafico();
    EXPECT_EQ(juego.textMetros->text, "0 / 50");
    Tocar();
    EXPECT_FLOAT_EQ(X(0), -1.f);
    EXPECT_EQ(juego.textMetros->text, "1 / 50");
    // A finger held down does not walk on.
    engine::Input::FingerDown(0, {700, 300});
    // Thirty frames under the same finger add a single step, from -1 to -2.
    StepFrames(30);
    engine::Input::FingerUp(0, {700, 300});
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(0), -2.f);
    engine::GameObject* pausa = engine::GameObject::Find("MenuJuegos/BotonPausa");
    ASSERT_NE(pausa, nullptr);
    // The tap lands on the centre of the pause button, so neither the position nor the counter may
    // change.
    Tocar(pausa->GetComponent<engine::RectTransform>()->screenCenter());
    EXPECT_FLOAT_EQ(X(0), -2.f);
    EXPECT_EQ(juego.textMetros->text, "2 / 50");
}

TEST_F(JugadorAutopistaTest, SingleTheLevelIsWonAtLevelTimesFiftyStepsOfTheHuman) {
    for (int nivel : {1, 4, 10}) {
        SCOPED_TRACE(nivel);
        G011_Autopista& juego = Single(5, nivel);
        SinTrafico();
        // The recording menu outlives each pass of the loop, so it is emptied for the comparison
        // below to see this level's entries alone.
        menu.llamadas.clear();
        const int pasos = nivel * 50;
        // Stops one step short of the goal: for level 4 that is 199 taps, with the text at "199 /
        // 200" and no menu opened. The tap after the loop is the 200th and wins.
        for (int i = 0; i < pasos - 1; ++i) Tocar();
        EXPECT_TRUE(menu.llamadas.empty());
        EXPECT_EQ(juego.textMetros->text, std::to_string(pasos - 1) + " / " + std::to_string(pasos));
        Tocar();
        ASSERT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
        EXPECT_EQ(menu.ultimoMuerto, false);
        EXPECT_FALSE(juego.jugando);
        // Play stands still after the end: no further step counts.
        Tocar();
        EXPECT_FLOAT_EQ(X(0), -float(pasos));
    }
}

// The bot of player 1 beside a human who keeps the view from leaving anyone behind.
class BotTest : public AutopistaFixture {
protected:
    JugadorAutopista& Preparar() {
        Device(1, 1);
        SinTrafico();
        // The human well out of the way of the test's vehicles, the bot on the centre line.
        Jugador(0)->transform().SetPosition({0, 4, 0});
        JugadorAutopista& bot = *Jugador(1);
        bot.transform().SetPosition({0, 0, 0});
        // The bot takes no ordinary step before this time, so a huge value holds it still while a
        // test places its vehicles.
        bot.IA_tiempo = 1e9f;
        return bot;
    }
    // Lets vehicles settle into the physics world, then frees the bot for one frame.
    void UnFotograma(JugadorAutopista& bot) {
        StepFrames(2);
        // Setting the deadline to the present lets the bot decide on the very next frame. Just one
        // frame follows, so the result is one step or none.
        bot.IA_tiempo = engine::Time::time();
        StepFrames(1);
    }
};

TEST_F(BotTest, WaitsAtTheStartThenStepsEveryHalfSecondOnAnEmptyHighway) {
    Device(1, 1);
    SinTrafico();
    JugadorAutopista& bot = *Jugador(1);
    // The first wait lies between 1 and 3 seconds, and the margin of 0.02 is slightly more than
    // one frame of 1/60 s.
    EXPECT_GE(bot.IA_tiempo, 1.f - 0.02f);
    EXPECT_LE(bot.IA_tiempo, 3.f + 0.02f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(X(1), 0.f);
    std::vector<float> pasos;
    float x = 0;
    // Four seconds are enough for the slowest start: at most 2 s of the first wait remain, and
    // three further gaps of 0.5 s make 3.5 s.
    for (int i = 0; i < 60 * 4 && pasos.size() < 4; ++i) {
        StepFrames(1);
        if (X(1) != x) {
            x = X(1);
            pasos.push_back(engine::Time::time());
        }
    }
    ASSERT_EQ(pasos.size(), 4u);
    EXPECT_FLOAT_EQ(x, -4.f);
    // Steps can only fall on frame boundaries, so a gap may miss half a second by up to one and a
    // half frames.
    for (size_t i = 1; i < pasos.size(); ++i) EXPECT_NEAR(pasos[i] - pasos[i - 1], 0.5f, 1.5f / 60.f);
}

TEST_F(BotTest, LooksAtTheRowsAheadAndTheDiagonals) {
    struct Caso {
        const char* que;
        // Negative x is ahead of the bot, as it crosses towards negative x.
        engine::Vector2 donde;  // from the bot
        int sentido;            // -1 drives up, +1 down
        bool avanza;
    };
    const Caso casos[] = {
        {"nothing near", {-12, 0}, -1, true},
        {"a car across the row above, two lanes ahead", {-2, 1.2f}, -1, false},
        {"a car across the row below, three lanes ahead", {-3, -1.2f}, 1, false},
        {"below on the diagonal, driving up", {-1, -1.6f}, -1, false},
        {"below on the diagonal, driving down", {-1, -1.6f}, 1, true},
        {"above on the diagonal, driving down", {-1, 1.6f}, 1, false},
        {"above on the diagonal, driving up", {-1, 1.6f}, -1, true},
        {"beyond the reach of every ray", {-4, 0}, -1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Prepared again for each case, so the bot is back at the origin with its timer held,
        // whatever the previous case made it do.
        JugadorAutopista& bot = Preparar();
        const engine::Vector2 p = bot.transform().position2D();
        Vehiculo(p + c.donde, c.sentido);
        UnFotograma(bot);
        EXPECT_FLOAT_EQ(X(1), c.avanza ? -1.f : 0.f);
    }
}

TEST_F(BotTest, FleesForwardFromACarComingAtItInItsOwnLane) {
    struct Caso {
        const char* que;
        float dy;
        int sentido;
        bool huye;
    };
    const Caso casos[] = {
        {"below, driving up at it", -1.05f, -1, true},
        {"above, driving down at it", 1.05f, 1, true},
        {"below, driving away", -1.05f, 1, false},
        {"above, driving away", 1.05f, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        JugadorAutopista& bot = Preparar();
        const engine::Vector2 p = bot.transform().position2D();
        Vehiculo({p.x, p.y + c.dy}, c.sentido);
        // The lanes ahead are busy, so only an escape moves it.
        Vehiculo({p.x - 2, p.y + 0.7f}, -1);
        // UnFotograma is left out on purpose: the ordinary step stays blocked by the huge
        // IA_tiempo, so a change of x can only come from the escape.
        StepFrames(3);
        EXPECT_FLOAT_EQ(X(1), c.huye ? -1.f : 0.f);
        if (c.huye) {
            // An escape sets this second timer 0.3 s ahead. The margin of 0.05 s equals the three
            // frames stepped above, since the escape may happen on any of them.
            EXPECT_NEAR(bot.IA_tiempo2, engine::Time::time() + 0.3f, 0.05f);
        }
    }
}

}  // namespace
}  // namespace N011_Autopista
