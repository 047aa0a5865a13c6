/*
 * Drives a round on-screen button with simulated fingers and checks how many it counts, when it is
 * held and which colour its picture shows. The button stays pressed until the last counted finger
 * is lifted, and fingers that land on a transparent part are not counted at all. Setup ends with
 * one frame, so the components are running before the first touch.
 */
#include "framework/controls/BotonFijo.h"

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/support/PantallaFixture.h"

namespace {
class BotonFijoTest : public testing_support::PantallaFixture {
protected:
    void SetUp() override {
        PantallaFixture::SetUp();
        engine::RectTransform* rect = engine::RectTransform::Create("Fijo", &canvas->transform());
        // Both anchors at the lower left corner make the anchored position a plain screen
        // position, so the same centre serves to place the button and to touch it.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = centro;
        rect->sizeDelta = {200, 200};
        imagen = rect->gameObject().AddComponent<engine::Image>();
        imagen->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle);
        boton = rect->gameObject().AddComponent<BotonFijo>();
        StepFrames(1);
    }

    const engine::Vector2 centro{400, 400};
    const engine::Color kPulsado{0.8f, 0.8f, 0.8f, 0.7f};
    engine::Image* imagen = nullptr;
    BotonFijo* boton = nullptr;
};
}  // namespace

TEST_F(BotonFijoTest, CountsEveryFingerOnIt) {
    EXPECT_EQ(imagen->color, engine::Color::white());
    Bajar(1, centro);
    Bajar(2, centro + engine::Vector2(30, 0));
    EXPECT_EQ(boton->Dedos(), 2);
    Subir(1, centro);
    EXPECT_TRUE(boton->Pulsado());
    EXPECT_EQ(imagen->color, kPulsado);
    Subir(2, centro + engine::Vector2(30, 0));
    EXPECT_FALSE(boton->Pulsado());
    EXPECT_EQ(imagen->color, engine::Color::white());
}

TEST_F(BotonFijoTest, ATouchOnATransparentPartDoesNotPressIt) {
    // The corner of the box lies outside the round picture.
    const engine::Vector2 esquina = centro + engine::Vector2(90, 90);
    Bajar(1, centro);
    Bajar(2, esquina);
    // The touch at (90, 90) from the centre is within the 200 by 200 box but about 127 away,
    // beyond the circle's radius of 100.
    EXPECT_EQ(boton->Dedos(), 1);
    Subir(2, esquina);
    EXPECT_TRUE(boton->Pulsado()) << "lifting the ignored finger releases nothing";
    Subir(1, centro);

    // A picture that is not fully opaque answers nowhere.
    imagen->sprite.color.a = 0.5f;
    Bajar(3, centro);
    EXPECT_FALSE(boton->Pulsado());
}

TEST_F(BotonFijoTest, ColoursAnchorsAndPosition) {
    boton->AsignarColorPulsado(engine::Color::red());
    // A new pressed colour is only stored while no finger is down; the resting colour shows at
    // once.
    EXPECT_EQ(imagen->color, engine::Color::white());
    boton->AsignarColorNoPulsado(engine::Color::blue());
    EXPECT_EQ(imagen->color, engine::Color::blue());
    Bajar(1, centro);
    EXPECT_EQ(imagen->color, engine::Color::red());

    boton->AsignarAncla({0.1f, 0.2f}, {0.3f, 0.4f});
    boton->AsignarPosicion({5, 6, 7});
    const auto* rect = boton->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin, engine::Vector2(0.1f, 0.2f));
    EXPECT_EQ(rect->anchorMax, engine::Vector2(0.3f, 0.4f));
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(5, 6));
}
