/*
 * Checks how a text label turns its anchor, alignment, size and transform into one painter call
 * and into world bounds. The fixture places a four-letter label at (1, 1), and each test changes a
 * property or two before drawing a frame or asking for the bounds. Expected numbers rest on the
 * fixed glyph widths of the recording painter, so no real font takes part.
 */
#include "platform/render/TextMesh.h"

#include <gmock/gmock.h>

#include "platform/core/Mathf.h"
#include "tests/platform/render/RenderFixture.h"

using engine::TextAlign;
using engine::TextMesh;
using engine::Vector2;
using testing_support::PaintCall;
using testing_support::RenderFixture;

namespace {

// The recording painter measures "abcd" at 72 pixels as 144 x 72: a block of 2 x 1 world units.
class TextMeshTest : public RenderFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first because Make, used on the next line, belongs to it.
        RenderFixture::SetUp();
        label = Make("label")->AddComponent<TextMesh>();
        label->text = "abcd";
        label->transform().SetPosition({1, 1, 0});
    }
    // Draws a frame, so changes to the label must come before it. Without a Text call it records a
    // failure and hands back a default PaintCall, which avoids indexing an empty list.
    PaintCall Text() {
        DrawFrame();
        const auto texts = painter.Of(PaintCall::Text);
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? PaintCall{} : texts[0];
    }
    TextMesh* label = nullptr;
};

// The named point of the block sits on (1, 1), and the painter gets the block's centre. For
// UpperLeft the 2 x 1 block extends right and down, so its centre is (1 + 1, 1 - 0.5) = (2, 0.5),
// which is pixel (784, 324).
TEST_F(TextMeshTest, AlignmentChoosesWhichPointSitsOnTheTransform) {
    struct Case {
        TextAlign align;
        Vector2 blockCenterWorld;
    } cases[] = {
        {TextAlign::MiddleCenter, {1, 1}},
        {TextAlign::UpperLeft, {2, 0.5f}},
        {TextAlign::LowerRight, {0, 1.5f}},
        {TextAlign::MiddleLeft, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        label->alignment = c.align;
        const PaintCall call = Text();
        EXPECT_NEAR(call.center.x, 640 + c.blockCenterWorld.x * 72, 1e-2f);
        EXPECT_NEAR(call.center.y, 360 - c.blockCenterWorld.y * 72, 1e-2f);
        EXPECT_NEAR(call.size.x, 144, 1e-2f);
        EXPECT_EQ(call.align, c.align);
    }
}

TEST_F(TextMeshTest, SizeScaleAndColour) {
    label->size = 0.5f;
    label->transform().SetLocalScale({2, 2, 1});
    label->color = engine::Color::red();
    const PaintCall call = Text();
    // Size and scale multiply: 0.5 units * 2 * 72 pixels per unit gives 72.
    EXPECT_NEAR(call.pixelSize, 72, 1e-3f);
    EXPECT_EQ(call.color, engine::Color::red());
}

TEST_F(TextMeshTest, BoundsTurnWithTheText) {
    label->alignment = TextAlign::UpperLeft;
    label->transform().SetRotation(engine::Quat::Euler(0, 0, 90));
    // No frame has drawn the label yet, so bounds() has to work without an earlier paint.
    // Unturned, the centre is (1, -0.5) from the anchor. A quarter turn makes that (0.5, 1), which
    // lands at (1.5, 2).
    const engine::Bounds bounds = label->bounds();
    // The 2 x 1 block hangs to the left... turned a quarter: it now runs up from the anchor.
    EXPECT_NEAR(bounds.center.x, 1.5f, 1e-3f);
    EXPECT_NEAR(bounds.center.y, 2.f, 1e-3f);
    EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-3f);
    EXPECT_NEAR(bounds.extents.y, 1.f, 1e-3f);
}

TEST_F(TextMeshTest, EmptyTextDrawsNothing) {
    label->text.clear();
    DrawFrame();
    EXPECT_TRUE(painter.Of(PaintCall::Text).empty());
}

}  // namespace
