// A scroll view shows part of a tall content: its normalised position (1 = top) moves the content,
// a finger drags it within its edges, and buttons inside still take taps but not drags.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// A window 400 high at y 200..600 over a list of 10 rows of 100 (content 1000 high).
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        scroll = WidgetWith<ScrollRect>("Scroll", {500, 400}, {300, 400});
        auto* content = RectTransform::Create("Content", &scroll->transform());
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
        layout->fitHeightToChildren = true;
        for (int i = 0; i < 10; ++i) {
            auto* row = RectTransform::Create("Row" + std::to_string(i), &content->transform());
            row->sizeDelta = {0, 100};
            row->gameObject().AddComponent<Image>();
            rows.push_back(row->gameObject().AddComponent<Button>());
        }
        scroll->content = content;
        StepFrames(1);
    }
    float contentTop() const { return scroll->content->screenRect().max().y; }

    ScrollRect* scroll = nullptr;
    std::vector<Button*> rows;
};
}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(contentTop(), 600);
    struct Case {
        float set, reads, top;
    } cases[] = {
        {0.f, 0.f, 600 + 600},  // bottom: the content's bottom on the window's bottom
        {0.5f, 0.5f, 600 + 300},
        {1.f, 1.f, 600},
        {1.7f, 1.f, 600},  // out of range values are held to the ends
        {-2.f, 0.f, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.reads, 1e-4f);
        EXPECT_NEAR(contentTop(), c.top, 1e-2f);
        StepFrames(1);  // and it stays there
        EXPECT_NEAR(contentTop(), c.top, 1e-2f);
    }
}

TEST_F(ScrollRectTest, PositionSetRightAfterAddingRowsUsesTheNewHeight) {
    for (int i = 0; i < 10; ++i) {
        auto* row = RectTransform::Create("Extra", &scroll->content->transform());
        row->sizeDelta = {0, 100};
    }
    // 2000 high now, though no frame has laid it out yet.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentTop(), 600 + 800, 1e-2f);
}

TEST_F(ScrollRectTest, FingerDragScrollsWithinTheEdges) {
    Down(0, {500, 300});
    MoveTo(0, {500, 350});
    MoveTo(0, {500, 450});  // 150 up since the press
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(contentTop(), 750, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.f / 600, 1e-4f);
    MoveTo(0, {500, 5000});  // far beyond the end: the content stops with its bottom on the window's
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    MoveTo(0, {500, 400});  // back down, measured from the press: 100 up
    EXPECT_NEAR(contentTop(), 700, 1e-2f);
    Up(0, {500, 400});
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_NEAR(contentTop(), 700, 1e-2f);
}

TEST_F(ScrollRectTest, DraggingEndsTheButtonPressWithoutAClickButATapClicks) {
    int clicked = -1;
    for (int i = 0; i < int(rows.size()); ++i) rows[i]->onClick.AddListener([&clicked, i](Button&) { clicked = i; });

    Down(0, {500, 550});  // on row 0 (y 500..600)
    EXPECT_TRUE(rows[0]->isPressed());
    MoveTo(0, {500, 600});
    EXPECT_FALSE(rows[0]->isPressed());
    Up(0, {500, 600});
    EXPECT_EQ(clicked, -1);

    // Content moved 50 up: row 1 (100 high) now spans y 450..550 on the screen.
    Tap(1, {500, 470});
    EXPECT_EQ(clicked, 1);
}

TEST_F(ScrollRectTest, RowsOutsideTheWindowAreNeitherTappableNorPainted) {
    // Row 4 spans y 100..200, just below the window.
    int clicks = 0;
    rows[4]->onClick.AddListener([&](Button&) { ++clicks; });
    Tap(0, {500, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
}

TEST_F(ScrollRectTest, ContentShorterThanTheWindowStaysAtTheTop) {
    for (int i = 5; i < 10; ++i) rows[i]->gameObject().SetActive(false);
    for (int i = 1; i < 5; ++i) rows[i]->gameObject().SetActive(false);
    StepFrames(1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_NEAR(contentTop(), 600, 1e-2f);
    Down(0, {500, 550});
    MoveTo(0, {500, 400});
    Up(0, {500, 400});
    EXPECT_NEAR(contentTop(), 600, 1e-2f);
}

// The mouse wheel over the view moves the content a step at a time, within its edges; elsewhere nothing.
TEST_F(ScrollRectTest, MouseWheelOverTheViewScrollsWithinTheEdges) {
    struct Case {
        Vector2 mouse;
        float steps, top;
    } cases[] = {
        {{500, 400}, -1, 600 + 120},  // wheel towards the player shows what lies below
        {{500, 400}, -10, 1200},      // held at the bottom
        {{500, 400}, 2, 1200 - 240},
        {{100, 100}, -1, 1200 - 240},  // not over the view
        {{500, 400}, 50, 600},         // held at the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        Input::MouseMove(c.mouse);
        Input::MouseScroll({0, c.steps});
        StepFrames(1);
        EXPECT_NEAR(contentTop(), c.top, 1e-2f);
    }
    StepFrames(1);  // a step is used once
    EXPECT_NEAR(contentTop(), 600, 1e-2f);
}
