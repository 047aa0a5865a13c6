// The two-tile looping background: a jump each time the view passes the left tile, none otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/BGScroll.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

class BGScrollTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1600, 900);
        engine::GameObject* camaraGO = Make("Main Camera");
        camaraGO->tag = "MainCamera";
        camara = camaraGO->AddComponent<engine::Camera>();
        camara->orthographicSize = 5;  // 10 high, 17.78 wide
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }
    // A background of a 20-wide picture centred at x, with the origin offset from its centre.
    BGScroll& Fondo(float x, float pivoteX = 0.5f) {
        engine::GameObject* fondo = Make("Fondo");
        engine::GameObject* imagen = Make("Imagen", &fondo->transform());
        imagen->transform().SetPosition({x, 0, 0});
        auto* sprite = imagen->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {20, 10});
        sprite->sprite.pivot = {pivoteX, 0.5f};
        sprite->sortingLayerName = "Fondo-9";
        auto* scroll = fondo->AddComponent<BGScroll>();
        StepFrames(1);
        return *scroll;
    }
    void MoverCamara(float x) { camara->transform().SetPosition({x, 0, -10}); }
    float Izquierda() const { return camara->ScreenToWorldPoint({0, 0, 0}).x; }

    engine::Camera* camara = nullptr;
};

TEST_F(BGScrollTest, SecondTileStandsOneWidthToTheRightWithTheSameLook) {
    BGScroll& fondo = Fondo(0);
    ASSERT_EQ(fondo.transform().childCount(), 2);
    EXPECT_FLOAT_EQ(fondo.bounds.size().x, 20);
    EXPECT_FLOAT_EQ(fondo.segundo->transform().position().x, 20);
    auto* copia = fondo.segundo->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->sortingLayerName, "Fondo-9");
    EXPECT_EQ(copia->sprite, fondo.primero->GetComponent<engine::SpriteRenderer>()->sprite);
}

TEST_F(BGScrollTest, AStillViewNeverJumps) {
    BGScroll& fondo = Fondo(0);
    StepFrames(120);
    EXPECT_FLOAT_EQ(fondo.primero->transform().position().x, 0);
    EXPECT_FLOAT_EQ(fondo.segundo->transform().position().x, 20);
}

TEST_F(BGScrollTest, AViewMovingLeftNeverJumps) {
    BGScroll& fondo = Fondo(0);
    for (int i = 0; i < 60; ++i) {
        MoverCamara(-float(i));
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(fondo.primero->transform().position().x, 0);
    EXPECT_FLOAT_EQ(fondo.segundo->transform().position().x, 20);
}

TEST_F(BGScrollTest, LeftTileJumpsTwoWidthsOnceTheViewsLeftEdgePassesIt) {
    BGScroll& fondo = Fondo(0);
    engine::GameObject* a = fondo.primero.Get();
    const float mediaVista = -Izquierda();
    MoverCamara(9.95f + mediaVista);  // left edge just short of the tile's right edge (x 10)
    StepFrames(1);
    EXPECT_EQ(fondo.primero.Get(), a);
    EXPECT_FLOAT_EQ(a->transform().position().x, 0);
    MoverCamara(10.05f + mediaVista);
    StepFrames(1);
    EXPECT_FLOAT_EQ(a->transform().position().x, 40);
    EXPECT_EQ(fondo.segundo.Get(), a);
    EXPECT_FLOAT_EQ(fondo.primero->transform().position().x, 20);
}

TEST_F(BGScrollTest, TilesKeepCoveringAViewThatRunsOnAtOneJumpAFrame) {
    BGScroll& fondo = Fondo(0);
    const float sumaInicial = fondo.primero->transform().position().x + fondo.segundo->transform().position().x;
    for (int i = 0; i < 600; ++i) {
        MoverCamara(float(i) * 0.5f);
        StepFrames(1);
        const float izquierda = Izquierda(), derecha = camara->ScreenToWorldPoint({1600, 0, 0}).x;
        ASSERT_LE(fondo.primero->transform().position().x - 10, izquierda + 1e-3f) << "frame " << i;
        ASSERT_GE(fondo.segundo->transform().position().x + 10, derecha - 1e-3f) << "frame " << i;
    }
    // One jump for every tile edge the view's left edge passed: 10, 30, 50, ...
    const int esperados = int(std::floor((Izquierda() - 10) / 20)) + 1;
    const float suma = fondo.primero->transform().position().x + fondo.segundo->transform().position().x;
    EXPECT_FLOAT_EQ(suma - sumaInicial, 40.f * float(esperados));
}

TEST_F(BGScrollTest, JumpIsTestedFromTheOriginSoAnOffCentrePictureJumpsEarly) {
    // Origin at the picture's left edge: it covers 0..20 but is taken to end at 10.
    BGScroll& fondo = Fondo(0, 0.f);
    engine::GameObject* a = fondo.primero.Get();
    MoverCamara(10.5f - Izquierda());
    StepFrames(1);
    EXPECT_FLOAT_EQ(a->transform().position().x, 40);
}

}  // namespace
}  // namespace Comun
