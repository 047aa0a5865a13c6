// Canvases paint over the world in painter pixels (y down): in canvas order and sibling order, scaled
// with the screen, tinted, filled in part, and clipped to scroll views.
#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/RecordingPainter.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using testing_support::PaintCall;
using testing_support::RecordingPainter;
using ui_test::UiFixture;

namespace {
// Records what the UI draws in one frame and compares it with pixel values worked out by hand. The
// fixture hands its recording painter to Graphics for the length of a test, and each test builds
// widgets, steps a frame through Paint() and reads the recorded calls, either in order or filtered
// by kind. Widgets are placed with y up on a 1920x1080 layout while the calls have y down, so
// expected centres are written as height minus y. The painter is shared by a whole test and
// cleared by each Paint().
class UiPaintTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Graphics::SetPainter(&painter);
    }
    void TearDown() override {
        // Graphics holds a bare pointer to a member of this fixture, so it is dropped here, before
        // the fixture and its painter are destroyed.
        Graphics::SetPainter(nullptr);
        UiFixture::TearDown();
    }
    // One frame's painting, freshly recorded.
    const std::vector<PaintCall>& Paint() {
        // Clearing first means the result holds this frame only. The returned reference is to the
        // painter's own list, which the next Paint() empties, so tests that keep the result copy
        // it into a local.
        painter.calls.clear();
        StepFrames(1);
        return painter.calls;
    }
    RecordingPainter painter{1920, 1080, false};
};

// Compares each axis on its own, because positions go through float scaling and exact equality
// would be too strict.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
}  // namespace

// Checks both ordering rules at once. The red cover sits on a canvas of order 3 and must come last
// although it was made first, while blue and green share the fixture's canvas and keep the order
// in which they were added.
TEST_F(UiPaintTest, ImagesArePaintedInPainterPixelsBottomFirst) {
    Canvas* top = Canvas::Create("Top", 3);  // made first, drawn last
    auto* cover = Widget("Cover", {960, 540}, {50, 50}, &top->transform());
    cover->GetComponent<Image>()->color = Color::red();
    Widget("Back", {300, 200}, {100, 50})->GetComponent<Image>()->color = Color::blue();
    Widget("Front", {320, 210}, {10, 10})->GetComponent<Image>()->color = Color::green();

    const auto calls = Paint();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].color, Color::blue());
    // Only y is turned over: 200 up from the bottom becomes 1080 - 200 = 880 down from the top,
    // and x and the size stay as they are.
    ExpectNear(calls[0].center, {300, 1080 - 200});
    ExpectNear(calls[0].size, {100, 50});
    EXPECT_EQ(calls[0].shape, ShapeKind::Rectangle);
    EXPECT_EQ(calls[1].color, Color::green());
    EXPECT_EQ(calls[2].color, Color::red());
}

// At 960x540 the scale is 0.5, so the centre {400, 300} becomes {200, 150} and then y 540 - 150 =
// 390, the size {300, 100} becomes {150, 50}, and font size 40 becomes 20 pixels.
TEST_F(UiPaintTest, HalfSizeScreenPaintsAtHalfSize) {
    Screen::SetSize(960, 540);
    RecordingPainter small{960, 540, false};
    // The fixture's painter is 1920x1080, so one that matches the smaller screen takes its place
    // for this test.
    Graphics::SetPainter(&small);
    auto* label = WidgetWith<Text>("Label", {400, 300}, {300, 100});
    label->GetComponent<Image>()->SetEnabled(false);
    label->text = "Level 3 / 10";
    label->fontSize = 40;
    label->alignment = TextAlign::MiddleCenter;
    StepFrames(1);
    const auto texts = small.Of(PaintCall::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    ExpectNear(texts[0].center, {200, 540 - 150});
    ExpectNear(texts[0].size, {150, 50});
    EXPECT_FLOAT_EQ(texts[0].pixelSize, 20);
    EXPECT_EQ(texts[0].align, TextAlign::MiddleCenter);
    EXPECT_EQ(texts[0].text, "Level 3 / 10");
}

TEST_F(UiPaintTest, EachKindOfPictureUsesItsPainterCall) {
    struct Case {
        const char* what;
        Sprite sprite;
        PaintCall::Kind kind;
    } cases[] = {
        {"no sprite: a plain rectangle", Sprite(), PaintCall::Kind::Shape},
        {"a circle", Sprite::Shape(ShapeKind::Circle), PaintCall::Kind::Shape},
        {"an emoji", Sprite::Emoji("\xF0\x9F\x8F\x86"), PaintCall::Kind::Emoji},
        {"a text sprite", Sprite::Text("A\nB"), PaintCall::Kind::Text},
    };
    auto* image = Widget("Picture", {500, 500}, {80, 80})->GetComponent<Image>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        image->sprite = c.sprite;
        const auto calls = Paint();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, c.kind);
        // The outline is compared only for sprites that carry a shape of their own; the case
        // without a sprite is checked by the kind of its call alone.
        if (c.sprite.kind == SpriteKind::Shape) {
            EXPECT_EQ(calls[0].shape, c.sprite.shape.kind);
        }
        if (c.kind == PaintCall::Kind::Emoji || c.kind == PaintCall::Kind::Text) {
            EXPECT_EQ(calls[0].text, c.sprite.text);
        }
        if (c.kind == PaintCall::Kind::Text) {
            // The box is 80 high and the text has two lines, so each line gets 80 / 2 = 40 pixels.
            EXPECT_FLOAT_EQ(calls[0].pixelSize, 40) << "two lines share the box";
        }
    }
}

// Only a share strictly between none and all goes through the partial call. An amount of 0 or
// below paints nothing, and 1 or above paints the ordinary whole shape, so -1 behaves as 0 and 3
// behaves as 1.
TEST_F(UiPaintTest, FilledImagesPaintTheirShareOnly) {
    auto* image = Widget("Timer", {500, 500}, {80, 80})->GetComponent<Image>();
    image->sprite = Sprite::Shape(ShapeKind::Circle);
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = FillOrigin::RightOrTop;
    struct Case {
        float amount;
        size_t parts, wholes;
        // Compared only when a partial call was recorded, which here is the 0.25 row.
        float painted;
    } cases[] = {{0.25f, 1, 0, 0.25f}, {0.f, 0, 0, 0}, {-1.f, 0, 0, 0}, {1.f, 0, 1, 1}, {3.f, 0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        image->fillAmount = c.amount;
        Paint();
        const auto parts = painter.Of(PaintCall::Kind::ShapePart);
        EXPECT_EQ(parts.size(), c.parts);
        EXPECT_EQ(painter.Of(PaintCall::Kind::Shape).size(), c.wholes);
        if (!parts.empty()) {
            EXPECT_EQ(parts[0].fillMethod, FillMethod::Radial360);
            EXPECT_EQ(parts[0].fillOrigin, FillOrigin::RightOrTop);
            EXPECT_FLOAT_EQ(parts[0].amount, c.painted);
        }
    }
}

// The alphas multiply too: 0.6 from the image times 0.5 from the sprite gives 0.3.
TEST_F(UiPaintTest, ColourIsImageColourTimesTintTimesSprite) {
    auto* button = WidgetWith<Button>("Seat", {500, 500}, {100, 100});
    auto* image = button->GetComponent<Image>();
    image->color = Color(1, 0, 0, 0.6f);
    image->sprite = Sprite::Shape(ShapeKind::RoundedRectangle, {1, 1}, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(Paint()[0].color, Color(1, 0, 0, 0.3f));

    button->interactable = false;
    const Color d = button->disabledColor;
    // The image has no green or blue, so the disabled tint can only show in red and alpha: 1 * d.r
    // and 0.3 * d.a. The tint has to be there in the very next frame.
    EXPECT_EQ(Paint()[0].color, Color(d.r, 0, 0, 0.3f * d.a));

    image->color = Color::clear();
    EXPECT_TRUE(Paint().empty()) << "an invisible image costs no drawing";
}

TEST_F(UiPaintTest, TurnedAndMirroredElementsTellThePainter) {
    auto* label = WidgetWith<Text>("Score", {960, 900}, {200, 60});
    // The label's widget also carries an image; switching it off leaves the text as the only thing
    // drawn.
    label->GetComponent<Image>()->SetEnabled(false);
    label->text = "12";
    label->transform().SetLocalEulerAngles({0, 0, 90});
    // The comma runs the frame first and then picks the text calls out of what it recorded.
    auto texts = (Paint(), painter.Of(PaintCall::Kind::Text));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].degrees, 90, 1e-3f);
    // The size is that of the unturned box. The quarter turn is passed only as degrees, so width
    // and height are not swapped.
    ExpectNear(texts[0].size, {200, 60});

    // Seats across the table are turned half round about x: shapes mirror, text stays readable.
    label->transform().SetLocalEulerAngles({180, 0, 0});
    // Both the shape and the text are needed now, because the same half turn must reach the
    // painter in two different ways.
    label->GetComponent<Image>()->SetEnabled(true);
    Paint();
    const auto shapes = painter.Of(PaintCall::Kind::Shape);
    texts = painter.Of(PaintCall::Kind::Text);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(shapes[0].flipY);
    // A half turn may be reported as -180 or 180. Adding 360 and taking the remainder maps both to
    // 180: -180 + 360 = 180, and 180 + 360 = 540, which leaves 180.
    EXPECT_NEAR(std::fmod(texts[0].degrees + 360.f, 360.f), 180, 1e-3f);
}

// The window is centred on {500, 400} and measures 300x400, so it spans x 350 to 650 and y 200 to
// 600.
TEST_F(UiPaintTest, ScrollContentIsClippedToItsWindow) {
    auto* scroll = WidgetWith<ScrollRect>("Scroll", {500, 400}, {300, 400});
    auto* row = Widget("Row", {0, 0}, {300, 100}, &scroll->transform());
    row->anchorMin = row->anchorMax = {0.5f, 0.5f};
    Widget("After", {1500, 500}, {10, 10});
    const auto calls = Paint();
    // Window, clip on, row, clip off, then the next widget unclipped.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, PaintCall::Kind::Shape);
    EXPECT_EQ(calls[1].kind, PaintCall::Kind::Clip);
    // For a clip call the recorded centre holds the top left corner of the rectangle: x is 350,
    // and the upper edge at 600 becomes 1080 - 600 = 480.
    ExpectNear(calls[1].center, {350, 1080 - 600});
    ExpectNear(calls[1].size, {300, 400});
    EXPECT_EQ(calls[2].kind, PaintCall::Kind::Shape);
    EXPECT_EQ(calls[3].kind, PaintCall::Kind::Clip);
    // A clip of zero size is how clipping is switched off. Without it the widget after the scroll
    // view would be cut to the window as well.
    ExpectNear(calls[3].size, {0, 0});
    EXPECT_EQ(calls[4].kind, PaintCall::Kind::Shape);
}

// Hiding the panel must take its child along, and showing it again must bring back both, hence two
// calls. Disabling the canvas then empties the frame although both objects are still active.
TEST_F(UiPaintTest, HiddenElementsAndDisabledCanvasesAreNotPainted) {
    auto* panel = Widget("Panel", {500, 500}, {100, 100});
    Widget("Child", {0, 0}, {10, 10}, &panel->transform());
    panel->gameObject().SetActive(false);
    EXPECT_TRUE(Paint().empty());
    panel->gameObject().SetActive(true);
    EXPECT_EQ(Paint().size(), 2u);
    canvas->SetEnabled(false);
    EXPECT_TRUE(Paint().empty());
}
