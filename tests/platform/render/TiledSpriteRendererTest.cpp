/*
 * Checks how a picture is repeated over a rectangle, moved by a texture offset and cut off at the
 * edges. The fixture builds a road around the origin, and the tests change its offset, repeat
 * count or sprite. They then compare the tile centres and clip calls recorded for a frame.
 */
#include "platform/render/TiledSpriteRenderer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/platform/render/RenderFixture.h"

using engine::ShapeKind;
using engine::Sprite;
using engine::TiledSpriteRenderer;
using engine::Vector2;
using testing_support::PaintCall;
using testing_support::RenderFixture;

namespace {

// A 4 x 2 road with the picture repeated twice along it: tiles 2 units (144 pixels) wide.
class TiledSpriteRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        road = Make("road")->AddComponent<TiledSpriteRenderer>();
        road->sprite = Sprite::Shape(ShapeKind::Rectangle);
        road->size = {4, 2};
        road->material.mainTextureScale = {2, 1};
    }
    // Sorting makes the comparison independent of the order in which tiles are painted. The result
    // is in pixels, and is empty when nothing was drawn.
    std::vector<float> TileCentersX() {
        DrawFrame();
        std::vector<float> xs;
        for (const PaintCall& call : painter.Of(PaintCall::Shape)) xs.push_back(call.center.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    TiledSpriteRenderer* road = nullptr;
};

// A tile moves left by the fraction of the offset times its width of 2. Offset 10.75 keeps 0.75, a
// shift of 1.5, so the centres -1 and 1 become -2.5 and -0.5, and a tile at 1.5 fills the gap on
// the right. At offset 0 a tile at 3 would only touch the edge, so it is not drawn.
TEST_F(TiledSpriteRendererTest, OffsetSlidesThePictureTheOtherWay) {
    struct Case {
        float offset;
        std::vector<float> centers;  // world x of the tiles drawn
    } cases[] = {
        {0.f, {-1, 1}},
        {0.25f, {-1.5f, 0.5f, 2.5f}},
        {1.f, {-1, 1}},  // a whole repetition looks the same
        {-0.5f, {-2, 0, 2}},
        {10.75f, {-2.5f, -0.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        road->SetTextureOffset({c.offset, 0});
        std::vector<float> expected;
        for (float x : c.centers) expected.push_back(640 + x * 72);
        // Pointwise also compares the lengths, so a missing or surplus tile fails too.
        EXPECT_THAT(TileCentersX(), testing::Pointwise(testing::FloatNear(1e-2f), expected));
    }
}

TEST_F(TiledSpriteRendererTest, TilesAreClippedToTheArea) {
    road->SetTextureOffset({0.25f, 0});
    DrawFrame();
    const auto clips = painter.Of(PaintCall::Clip);
    ASSERT_EQ(clips.size(), 2u) << "set, then cleared";
    // In a Clip call the center field holds the top left corner, here (496, 288). An empty size,
    // as in the second call, means that the clip is lifted.
    EXPECT_NEAR(clips[0].center.x, 640 - 2 * 72, 1e-2f);
    EXPECT_NEAR(clips[0].center.y, 360 - 72, 1e-2f);
    EXPECT_NEAR(clips[0].size.x, 4 * 72, 1e-2f);
    EXPECT_NEAR(clips[0].size.y, 2 * 72, 1e-2f);
    EXPECT_EQ(clips[1].size, Vector2(0, 0));
    // Tiles that stick out keep their full width. The clip does the cutting, so the picture is not
    // squeezed at the edges.
    for (const PaintCall& tile : painter.Of(PaintCall::Shape)) EXPECT_NEAR(tile.size.x, 144, 1e-2f);
}

TEST_F(TiledSpriteRendererTest, ZeroRepeatsOrEmptyPictureDrawNothing) {
    road->material.mainTextureScale = {0, 1};
    EXPECT_TRUE(TileCentersX().empty());
    // A usable repeat count is restored so that the empty sprite alone accounts for the second
    // empty result.
    road->material.mainTextureScale = {1, 1};
    road->sprite = Sprite{};
    EXPECT_TRUE(TileCentersX().empty());
}

}  // namespace
