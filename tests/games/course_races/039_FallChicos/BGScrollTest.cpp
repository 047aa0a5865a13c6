// The race's own looping background: fixed 32-wide tiles, the copy to the left, jumps toward -x
// once the view's right edge has passed a tile.
#include <gtest/gtest.h>

#include "games/common/BGScroll.h"
#include "games/course_races/039_FallChicos/BuildG039Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/course_races/039_FallChicos/ControladorQuietoFixture.h"

namespace N039_FallChicos {
namespace {

class BGScrollCarreraTest : public ControladorQuietoFixture {
protected:
    Comun::BGScroll& Fondo() {
        engine::GameObject* fondo = Make("Fondo");
        engine::GameObject* tile = Make("Agua", &fondo->transform());
        tile->AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Sprite::Shape(engine::ShapeKind::Rectangle, {32, 14});
        Comun::BGScroll& scroll = AgregarFondoCarrera(*fondo);
        StepFrames(1);
        return scroll;
    }
    float X(const engine::Ref<engine::GameObject>& tile) { return tile->transform().position().x; }
};

TEST_F(BGScrollCarreraTest, TheCopyStandsOneTileToTheLeft) {
    Comun::BGScroll& fondo = Fondo();
    EXPECT_FLOAT_EQ(X(fondo.primero), 0);
    EXPECT_FLOAT_EQ(X(fondo.segundo), -32);
    EXPECT_NE(fondo.segundo->GetComponent<engine::SpriteRenderer>(), nullptr);
}

TEST_F(BGScrollCarreraTest, AStillViewLeavesBothTilesWhereTheyAre) {
    Comun::BGScroll& fondo = Fondo();
    StepFrames(120);
    EXPECT_FLOAT_EQ(X(fondo.primero), 0);
    EXPECT_FLOAT_EQ(X(fondo.segundo), -32);
}

TEST_F(BGScrollCarreraTest, ATileJumpsBeyondTheOtherOnceTheRightEdgeHasPassedIt) {
    Comun::BGScroll& fondo = Fondo();
    engine::GameObject* derecho = fondo.primero.Get();
    juego->bordeDerechoCamara = -15.9f;  // still over the tile (its left edge is at -16)
    StepFrames(1);
    EXPECT_FLOAT_EQ(derecho->transform().position().x, 0);
    juego->bordeDerechoCamara = -16.1f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(derecho->transform().position().x, -64);
    EXPECT_EQ(fondo.segundo.Get(), derecho);
    EXPECT_FLOAT_EQ(X(fondo.primero), -32);
    // Once a frame at most: a view far ahead takes one jump each frame.
    juego->bordeDerechoCamara = -200;
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(fondo.segundo), -96);
    EXPECT_FLOAT_EQ(X(fondo.primero), -64);
}

}  // namespace
}  // namespace N039_FallChicos
