/*
 * Checks sprites from two sides: the world-space bounds a renderer reports, and the calls it makes
 * on a painter that records them for inspection. A test adds objects with AddSprite, changes their
 * transform, colour or flip, then draws a frame and compares centres, sizes and angles in pixels.
 * World y points up while pixel y points down, so a sprite at y = -1 is expected below the middle
 * of the screen. The bounds tests take their numbers straight from the renderer and look at no
 * painter call.
 */
#include "platform/render/SpriteRenderer.h"

#include <gmock/gmock.h>

#include "platform/core/Mathf.h"
#include "tests/platform/render/RenderFixture.h"

using engine::Bounds;
using engine::Color;
using engine::Quat;
using engine::ShapeKind;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using testing_support::PaintCall;
using testing_support::RenderFixture;

namespace {

// 720 pixels show 10 world units: 72 pixels a unit, the origin at pixel (640, 360).
constexpr float kPixelsPerUnit = 72.f;

// A failure here is reported at these lines, not at the caller's, so table-driven tests need a
// SCOPED_TRACE to tell which row broke.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class SpriteRendererTest : public RenderFixture {
protected:
    // The returned pointer belongs to the new object and is good only while that object lives.
    // Tests use it to set rotation, colour or flip before the frame is drawn.
    SpriteRenderer* AddSprite(Sprite sprite, Vector3 position = {0, 0, 0}) {
        engine::GameObject* object = Make("sprite");
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        return renderer;
    }
    // Draws a frame itself, so everything about the sprite has to be set before the call. It can
    // be used twice in one test, as the mirroring test does, and then still expects exactly one
    // call of the kind.
    PaintCall OnlyCall(PaintCall::Kind kind) {
        DrawFrame();
        auto found = painter.Of(kind);
        EXPECT_EQ(found.size(), 1u);
        // EXPECT_EQ does not stop the function, so an empty result must not reach front(), which
        // is undefined on an empty vector. The default PaintCall lets the caller's own checks fail
        // instead.
        return found.empty() ? PaintCall{} : found.front();
    }
};

// The centre is the position plus (0.5 - pivot) times the size, after mirroring, scaling and
// turning. With size {1, 2} and pivot {0.5, 0} the offset is (0, 1), so the centre is (3, 5), or
// (3, 3) when turned by 180 degrees. Extents are half sizes of the upright box around the turned
// sprite: a unit square at 45 degrees gives 0.5 * (cos 45 + sin 45) = 0.7071.
TEST_F(SpriteRendererTest, BoundsFollowRotationScalePivotAndFlip) {
    struct Case {
        const char* what;
        Vector2 size;
        Vector2 pivot;
        float degrees;
        Vector3 scale;
        bool flipX;
        Vector2 center;
        Vector2 extents;
    } cases[] = {
        {"plain", {2, 1}, {0.5f, 0.5f}, 0, {1, 1, 1}, false, {3, 4}, {1, 0.5f}},
        {"quarter turn swaps the sides", {2, 1}, {0.5f, 0.5f}, 90, {1, 1, 1}, false, {3, 4}, {0.5f, 1}},
        {"45 degrees square", {1, 1}, {0.5f, 0.5f}, 45, {1, 1, 1}, false, {3, 4}, {0.7071f, 0.7071f}},
        {"scaled", {1, 1}, {0.5f, 0.5f}, 0, {3, 2, 1}, false, {3, 4}, {1.5f, 1}},
        {"pivot at the feet", {1, 2}, {0.5f, 0}, 0, {1, 1, 1}, false, {3, 5}, {0.5f, 1}},
        {"pivot at the feet, upside down", {1, 2}, {0.5f, 0}, 180, {1, 1, 1}, false, {3, 3}, {0.5f, 1}},
        {"left pivot mirrored", {2, 1}, {0, 0.5f}, 0, {1, 1, 1}, true, {2, 4}, {1, 0.5f}},
        {"negative scale mirrors about the pivot", {2, 1}, {0, 0.5f}, 0, {-1, 1, 1}, false, {2, 4}, {1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite sprite = Sprite::Shape(ShapeKind::Rectangle, c.size);
        sprite.pivot = c.pivot;
        SpriteRenderer* renderer = AddSprite(sprite, {3, 4, 0});
        renderer->transform().SetRotation(Quat::Euler(0, 0, c.degrees));
        renderer->transform().SetLocalScale(c.scale);
        renderer->flipX = c.flipX;
        const Bounds bounds = renderer->bounds();
        ExpectNear({bounds.center.x, bounds.center.y}, c.center);
        ExpectNear({bounds.extents.x, bounds.extents.y}, c.extents);
        // The row's object is destroyed and a frame is run before the next row adds another one.
        engine::Destroy(&renderer->gameObject());
        StepFrames(1);
    }
}

// The parent's quarter turn carries the child's local (2, 0) to (0, 2), and the parent's position
// makes that (1, 2). The same turn swaps the child's half sizes from (1, 0.5) to (0.5, 1),
// although the child itself has no rotation of its own.
TEST_F(SpriteRendererTest, BoundsOfAChildTurnWithItsParent) {
    engine::GameObject* parent = Make("parent");
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetRotation(Quat::Euler(0, 0, 90));
    engine::GameObject* child = Make("child", &parent->transform());
    child->transform().SetLocalPosition({2, 0, 0});
    auto* renderer = child->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Shape(ShapeKind::Rectangle, {2, 1});
    const Bounds bounds = renderer->bounds();
    ExpectNear({bounds.center.x, bounds.center.y}, {1, 2});
    ExpectNear({bounds.extents.x, bounds.extents.y}, {0.5f, 1});
}

TEST_F(SpriteRendererTest, ShapeIsPaintedAtItsScreenPlaceAndSize) {
    SpriteRenderer* renderer = AddSprite(Sprite::Shape(ShapeKind::Circle, {2, 1}, Color(1, 0.5f, 0, 1)), {1, -1, 0});
    renderer->color = Color(0.5f, 1, 1, 0.5f);
    renderer->transform().SetRotation(Quat::Euler(0, 0, 30));
    const PaintCall call = OnlyCall(PaintCall::Shape);
    // World (1, -1) becomes pixel (712, 432): x is added to 640, while a negative y moves down the
    // screen and so also adds to 360.
    ExpectNear(call.center, {640 + kPixelsPerUnit, 360 + kPixelsPerUnit});
    ExpectNear(call.size, {2 * kPixelsPerUnit, kPixelsPerUnit});
    EXPECT_NEAR(call.degrees, 30, 1e-3f);
    // Channels multiply one by one, alpha included: (1, 0.5, 0, 1) times (0.5, 1, 1, 0.5) is (0.5,
    // 0.5, 0, 0.5).
    EXPECT_EQ(call.color, Color(0.5f, 0.5f, 0, 0.5f)) << "the renderer colour tints the sprite's own";
    EXPECT_FALSE(call.flipX || call.flipY);
}

TEST_F(SpriteRendererTest, MirroringByTurningAboutYLooksLikeFlipX) {
    // Games mirror a runner by turning it 180 degrees about y; the picture must look flipped, not upside down.
    Sprite sprite = Sprite::Shape(ShapeKind::Triangle, {1, 1});
    // With the pivot on the left edge the picture lies wholly to one side of the transform, so a
    // mirror moves its centre. A centred pivot would hide a mistake in that move.
    sprite.pivot = {0, 0.5f};
    SpriteRenderer* renderer = AddSprite(sprite);
    renderer->transform().SetRotation(Quat::Euler(0, 180, 0));
    const PaintCall turned = OnlyCall(PaintCall::Shape);

    // The turn is undone before flipX is set. With both in force the two mirrors would cancel out.
    renderer->transform().SetRotation(Quat::identity());
    renderer->flipX = true;
    const PaintCall flipped = OnlyCall(PaintCall::Shape);

    // Both ways put the centre half a unit left of the pivot, at pixel 640 - 36 = 604. They reach
    // the painter in different forms, though: a half turn with flipY for the rotation, and flipX
    // for the flag.
    ExpectNear(turned.center, flipped.center);
    ExpectNear(turned.center, {640 - 0.5f * kPixelsPerUnit, 360});
    // 180 degrees plus a vertical mirror is a horizontal mirror.
    EXPECT_NEAR(std::fmod(turned.degrees + 360.f, 360.f), 180.f, 1e-3f);
    EXPECT_TRUE(turned.flipY);
    EXPECT_TRUE(flipped.flipX);
}

TEST_F(SpriteRendererTest, EmojiAndTextSpritesUseTheirPainterCalls) {
    AddSprite(Sprite::Emoji("🏃", 2), {0, 1, 0});
    SpriteRenderer* label = AddSprite(Sprite::Text("12\n34", {2, 1}), {0, -1, 0});
    label->transform().SetRotation(Quat::Euler(0, 180, 0));
    DrawFrame();
    const auto emoji = painter.Of(PaintCall::Emoji);
    ASSERT_EQ(emoji.size(), 1u);
    EXPECT_EQ(emoji[0].text, "🏃");
    ExpectNear(emoji[0].size, {2 * kPixelsPerUnit, 2 * kPixelsPerUnit});
    const auto text = painter.Of(PaintCall::Text);
    ASSERT_EQ(text.size(), 1u);
    // The box is 1 unit high, which is 72 pixels, and the text has two lines, so the font size is
    // 36. The half turn about y that makes a shape come out as 180 degrees with flipY must leave
    // text at 0 degrees.
    EXPECT_NEAR(text[0].pixelSize, kPixelsPerUnit / 2, 1e-3f) << "two lines share the box height";
    EXPECT_NEAR(std::fmod(text[0].degrees + 360.f, 360.f), 0.f, 1e-3f) << "mirrored text still reads upright";
}

// Three separate reasons to skip are put in one frame: a sprite with no content, a fully
// transparent tint and a width scaled to zero. One Shape call from any of them fails the test.
TEST_F(SpriteRendererTest, NothingIsPaintedForEmptyInvisibleOrFlatSprites) {
    AddSprite(Sprite{});
    AddSprite(Sprite::Shape(ShapeKind::Rectangle))->color = Color::clear();
    AddSprite(Sprite::Shape(ShapeKind::Rectangle))->transform().SetLocalScale({0, 1, 1});
    DrawFrame();
    EXPECT_TRUE(painter.Of(PaintCall::Shape).empty());
}

TEST_F(SpriteRendererTest, FrameClearsToTheCameraBackgroundFirst) {
    camera->backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
    AddSprite(Sprite::Shape(ShapeKind::Rectangle));
    const auto& calls = DrawFrame();
    // The exact count shows that a plain sprite costs one call beyond the clear. It is fatal
    // because the next lines index into the list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, PaintCall::Clear);
    EXPECT_EQ(calls[0].color, Color(0.1f, 0.2f, 0.3f, 1));
}

}  // namespace
