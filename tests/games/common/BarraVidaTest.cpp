// The life bar: health limited to its range, shown as width and as one of five colours.
#include <gtest/gtest.h>

#include "games/common/BarraVida.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

// Each test builds a bar with Barra, sets its public health fields, steps a frame so the bar
// refreshes, then reads the width from the transform's x scale and the colour from the sprite.
class BarraVidaTest : public testing_support::EngineFixture {
protected:
    // Points sprite at the newest bar's renderer, so colour checks after a second call no longer
    // see the first bar. The height of 0.4 differs from the usual 1, so a refresh that overwrote
    // it would show.
    BarraVida& Barra(FormaBarraVida forma = {}) {
        engine::GameObject* go = Make("Barra");
        go->transform().SetLocalScale({1, 0.4f, 1});
        sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {0.1f, 1});
        return *go->AddComponent<BarraVida>(std::move(forma));
    }
    engine::SpriteRenderer* sprite = nullptr;
};

void EsperarColor(engine::Color actual, engine::Color esperado) {
    EXPECT_FLOAT_EQ(actual.r, esperado.r);
    EXPECT_FLOAT_EQ(actual.g, esperado.g);
    EXPECT_FLOAT_EQ(actual.b, esperado.b);
    EXPECT_FLOAT_EQ(actual.a, esperado.a);
}

// No frame is stepped, so these are the values the default form gives before any refresh.
TEST_F(BarraVidaTest, ACanonicalBarStartsAtMaximumOneFullWidthThirteenAndNoHealth) {
    BarraVida& barra = Barra();
    EXPECT_FLOAT_EQ(barra.vidaMaxima, 1);
    EXPECT_FLOAT_EQ(barra.escalaXOriginal, 13);
    EXPECT_FLOAT_EQ(barra.vida, 0);
}

// Health, maximum, full width -> health after a frame, colour, width.
TEST_F(BarraVidaTest, EveryFrameLimitsTheHealthAndShowsItsShare) {
    // The yellow's odd channels are 235/255 and 4/255.
    const engine::Color rojo{1, 0, 0, 1}, magenta{1, 0, 1, 1}, amarillo{1, 0.92156863f, 0.015686275f, 1};
    const engine::Color verde{0, 1, 0, 1}, cian{0, 1, 1, 1};
    struct Caso {
        float vida, maxima, ancho;
        float vidaDespues;
        engine::Color color;
        float anchoDespues;
    };
    // A share exactly on a fifth keeps the lower colour: 2 of 10 is still red, 3 of 10 is magenta.
    // Width is share times full width, so 7 of 10 at 13 gives 9.1; the last row's full width of 10
    // proves the 13 is not fixed.
    const Caso casos[] = {
        {-3, 1, 13, 0, rojo, 0},          // below 0: red and no width
        {5, 1, 13, 1, cian, 13},          // above the maximum: cut back, full
        {2, 10, 13, 2, rojo, 2.6f},       // exactly 20 %
        {3, 10, 13, 3, magenta, 3.9f},
        {4, 10, 13, 4, magenta, 5.2f},    // exactly 40 %
        {6, 10, 13, 6, amarillo, 7.8f},   // exactly 60 %
        {7, 10, 13, 7, verde, 9.1f},      // a soldier at 7 of 10
        {8, 10, 13, 8, verde, 10.4f},     // exactly 80 %
        {8.5f, 10, 10, 8.5f, cian, 8.5f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.vida << " of " << caso.maxima);
        BarraVida& barra = Barra();
        barra.vida = caso.vida;
        barra.vidaMaxima = caso.maxima;
        barra.escalaXOriginal = caso.ancho;
        StepFrames(1);
        EXPECT_FLOAT_EQ(barra.vida, caso.vidaDespues);
        EsperarColor(sprite->color, caso.color);
        EXPECT_NEAR(barra.transform().localScale().x, caso.anchoDespues, 1e-5f);
        EXPECT_FLOAT_EQ(barra.transform().localScale().y, 0.4f);  // only the width changes
    }
}

TEST_F(BarraVidaTest, ConfigureSetsBothAndARefillGoesBackToTheMaximum) {
    BarraVida& barra = Barra();
    barra.ConfigurarVida(10);
    EXPECT_FLOAT_EQ(barra.vida, 10);
    EXPECT_FLOAT_EQ(barra.vidaMaxima, 10);
    // Leaves 2 of 10, exactly 20 %, which is still red.
    barra.vida -= 8;
    StepFrames(1);
    EsperarColor(sprite->color, {1, 0, 0, 1});
    barra.CogerVida();
    StepFrames(1);
    EXPECT_FLOAT_EQ(barra.vida, 10);
    EXPECT_FLOAT_EQ(barra.transform().localScale().x, 13);
}

TEST_F(BarraVidaTest, AnotherFormGivesItsOwnValuesAndRefreshesOnlyWhenItsGameSays) {
    bool corriendo = false;
    FormaBarraVida forma;
    forma.vidaMaxima = 5;
    forma.escalaXOriginal = 2;
    forma.vidaAlEmpezar = 5;
    // Captured by reference, so flipping the flag below reaches the bar already built.
    forma.actualizarSi = [&corriendo] { return corriendo; };
    forma.conCogerVida = false;
    BarraVida& barra = Barra(forma);
    // The starting health arrives although the condition is still false: only the refresh waits
    // for it.
    StepFrames(1);
    EXPECT_FLOAT_EQ(barra.vida, 5);
    // Out of range on purpose: a refresh would pull it up to 0, so an unchanged -1 proves none
    // ran.
    barra.vida = -1;
    StepFrames(1);
    EXPECT_FLOAT_EQ(barra.vida, -1);  // standing still
    corriendo = true;
    StepFrames(1);
    EXPECT_FLOAT_EQ(barra.vida, 0);
    // With refills turned off, health stays at 0 instead of rising to 5, and the call leaves a log
    // line.
    barra.CogerVida();
    EXPECT_FLOAT_EQ(barra.vida, 0);
    EXPECT_TRUE(log.Contains("never refilled"));
}

TEST_F(BarraVidaTest, AMaximumOfZeroShowsAnEmptyBarInsteadOfDividingByIt) {
    BarraVida& barra = Barra();
    // Health is cut to the maximum of 0, and a plain 0/0 share would be NaN, which fails both
    // checks below.
    barra.vida = 3;
    barra.vidaMaxima = 0;
    StepFrames(1);
    EXPECT_FLOAT_EQ(barra.transform().localScale().x, 0);
    EsperarColor(sprite->color, {1, 0, 0, 1});
}

}  // namespace
}  // namespace Comun
