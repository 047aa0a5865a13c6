// Vertical and grid layouts place the active children in sibling order and can size their content.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// Checks the vertical and grid layout groups by the screen rectangles their children end up with.
// A test builds a box under the fixture's canvas, adds a layout component and children, then steps
// a frame, because the rectangles are read only after the frame's layout has run. On the 1920x1080
// screen one canvas unit is one pixel and y grows upward, so rows are counted down from the box's
// top edge. The last test instead watches the UiTree pass counter, to show that a settled layout
// costs nothing.
class LayoutGroupTest : public UiFixture {
protected:
    // A 400x600 container with its lower-left corner at (100, 100).
    RectTransform* Container() {
        auto* box = RectTransform::Create("Box", &canvas->transform());
        box->anchorMin = box->anchorMax = {0, 0};
        // With anchor and pivot both in the lower-left corner, anchoredPosition is that corner
        // itself. The top edge is then 100 + 600 = 700, the figure the expected positions below
        // count down from.
        box->pivot = {0, 0};
        box->anchoredPosition = {100, 100};
        box->sizeDelta = {400, 600};
        return box;
    }
    RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 size) {
        // Only the size is set; the position is left to the layout group under test.
        auto* rt = RectTransform::Create(name, &parent->transform());
        rt->sizeDelta = size;
        return rt;
    }
};

void ExpectRect(const RectTransform* rt, Vector2 min, Vector2 size) {
    // The rectangle is in screen pixels with min as its lower-left corner. The object's name is
    // added to each failure, since several children are checked through the same lines.
    const UiRect r = rt->screenRect();
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << rt->gameObject().name;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << rt->gameObject().name;
    EXPECT_NEAR(r.size.x, size.x, 1e-3f) << rt->gameObject().name;
    EXPECT_NEAR(r.size.y, size.y, 1e-3f) << rt->gameObject().name;
}
}  // namespace

TEST_F(LayoutGroupTest, VerticalStacksActiveChildrenFromTheTopInSiblingOrder) {
    RectTransform* box = Container();
    auto* layout = box->gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the expected x of 110 uses the 10, the width of 370
    // uses 10 and 20, and the first row starts 30 below the top.
    layout->padding = {10, 20, 30, 0};
    layout->spacing = 5;
    RectTransform* a = Child(box, "A", {50, 100});
    RectTransform* hidden = Child(box, "Hidden", {50, 70});
    RectTransform* b = Child(box, "B", {50, 40});
    RectTransform* c = Child(box, "C", {50, 60});
    // A hidden child must use up neither its height nor a spacing. Were it counted, B would sit 70
    // + 5 lower than expected.
    hidden->gameObject().SetActive(false);
    c->transform().SetSiblingIndex(0);  // C now comes first
    StepFrames(1);

    // Top of the box is y 700; the inner width is 400 - 10 - 20.
    ExpectRect(c, {110, 700 - 30 - 60}, {370, 60});
    ExpectRect(a, {110, 700 - 30 - 60 - 5 - 100}, {370, 100});
    // In numbers, the lower edges are C at 610, A at 610 - 5 - 100 = 505 and B at 505 - 5 - 40 =
    // 460.
    ExpectRect(b, {110, 700 - 30 - 60 - 5 - 100 - 5 - 40}, {370, 40});
}

TEST_F(LayoutGroupTest, VerticalKeepsChildWidthsWhenNotControllingThem) {
    RectTransform* box = Container();
    auto* layout = box->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = false;
    RectTransform* a = Child(box, "A", {50, 100});
    StepFrames(1);
    // The width stays 50 instead of being stretched to the box's 400, while the row is still
    // placed from the top: 700 - 100 = 600.
    ExpectRect(a, {100, 600}, {50, 100});
}

TEST_F(LayoutGroupTest, FittingContentGrowsAndShrinksWithItsChildren) {
    RectTransform* box = Container();
    // The pivot moves to the top-left corner, placed at y 700, so a change of height moves the
    // bottom edge and leaves the top where it is.
    box->pivot = {0, 1};
    box->anchoredPosition = {100, 700};
    auto* layout = box->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->fitHeightToChildren = true;
    layout->padding = {0, 0, 10, 10};
    layout->spacing = 4;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = Child(box, "Row" + std::to_string(i), {10, 50});
    StepFrames(1);
    // Spacing lies only between rows, so three rows have two gaps: 10 + 150 + 8 + 10 = 178. With
    // one row hidden its gap goes too, giving 10 + 100 + 4 + 10 = 124.
    EXPECT_FLOAT_EQ(box->rect().height(), 10 + 3 * 50 + 2 * 4 + 10);
    rows[2]->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(box->rect().height(), 10 + 2 * 50 + 4 + 10);
}

TEST_F(LayoutGroupTest, GridFillsRowsLeftToRight) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count;
        int expectedColumns;
    } cases[] = {
        // Inner width 400 - 2 * 10 = 380 holds 3 cells of 120 with 10 between them exactly (3 * 120 + 2 * 10).
        {"flexible, exact fit", GridLayoutGroup::Constraint::Flexible, 0, 3},
        {"fixed two columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
        {"fixed count below one", GridLayoutGroup::Constraint::FixedColumnCount, 0, 1},
    };
    // The cases cover a column count worked out from the width, one that is given, and a given 0
    // that is raised to 1, without which the row and column sums would divide by zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* box = Container();
        auto* grid = box->gameObject().AddComponent<GridLayoutGroup>();
        grid->padding = {10, 10, 20, 0};
        grid->cellSize = {120, 80};
        grid->spacing = {10, 6};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        std::vector<RectTransform*> cells;
        // Children start at 1x1 so that the 120x80 checked below can only have come from cellSize.
        for (int i = 0; i < 5; ++i) cells.push_back(Child(box, "Cell" + std::to_string(i), {1, 1}));
        StepFrames(1);
        EXPECT_EQ(grid->columnCount(), c.expectedColumns);
        for (int i = 0; i < 5; ++i) {
            const int column = i % c.expectedColumns, row = i / c.expectedColumns;
            // A column step is 120 + 10 = 130 and a row step is 80 + 6 = 86. With three columns,
            // cell 4 is in column 1 of row 1, at x 110 + 130 = 240 and y 700 - 20 - 86 - 80 = 514.
            ExpectRect(cells[i], {110.f + column * 130.f, 700.f - 20 - row * 86.f - 80}, {120, 80});
        }
        // The next case builds its own box in the same place, so this one is destroyed and a frame
        // is run first.
        Destroy(&box->gameObject());
        StepFrames(1);
    }
}

TEST_F(LayoutGroupTest, GridSkipsInactiveChildrenAndFitsItsRows) {
    RectTransform* box = Container();
    auto* grid = box->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->fitHeightToChildren = true;
    RectTransform* a = Child(box, "A", {1, 1});
    RectTransform* off = Child(box, "Off", {1, 1});
    RectTransform* b = Child(box, "B", {1, 1});
    RectTransform* c = Child(box, "C", {1, 1});
    off->gameObject().SetActive(false);
    StepFrames(1);
    // A and B share the first row, C starts the second; two rows of 50.
    EXPECT_FLOAT_EQ(box->rect().height(), 100);
    // The box has its pivot at the bottom, so fitting the height lowers the top edge from 700 to
    // 200. The top must therefore be read after the frame, not assumed.
    const float top = box->screenRect().max().y;
    ExpectRect(a, {100, top - 50}, {100, 50});
    ExpectRect(b, {200, top - 50}, {100, 50});
    ExpectRect(c, {100, top - 100}, {100, 50});
}

TEST_F(LayoutGroupTest, LaysOutAgainOnlyWhenSomethingItDependsOnChanged) {
    RectTransform* box = Container();
    auto* layout = box->gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* a = Child(box, "A", {50, 100});
    RectTransform* b = Child(box, "B", {50, 40});
    // The first frames do the initial layout; the counter is read only once that has settled.
    StepFrames(3);
    const uint64_t settled = UiTree::layoutPasses();
    StepFrames(5);
    EXPECT_EQ(UiTree::layoutPasses(), settled) << "nothing changed: no layout pass";
    ExpectRect(a, {100, 600}, {400, 100});

    // Each change is laid out within its frame, and then the layout rests again.
    const struct {
        const char* change;
        std::function<void()> make;
        RectTransform* watched;
        Vector2 min;
        Vector2 size;
    } cases[] = {
        {"a setting", [&] { layout->spacing = 10; }, b, {100, 550}, {400, 40}},
        {"a child's size", [&] { a->sizeDelta = {50, 200}; }, b, {100, 450}, {400, 40}},
        {"the sibling order", [&] { b->transform().SetAsFirstSibling(); }, b, {100, 660}, {400, 40}},
        {"a hidden child", [&] { a->gameObject().SetActive(false); }, b, {100, 660}, {400, 40}},
        {"the container's place", [&] { box->anchoredPosition = {200, 100}; }, b, {200, 660}, {400, 40}},
        {"the screen", [&] { Screen::SetSize(960, 540); }, b, {100, 330}, {200, 20}},
    };
    // The cases build on each other and must keep their order. With spacing 10, B is at 700 - 100
    // - 10 - 40 = 550; once A is 200 high it is at 450, and as first sibling at 660. The screen
    // change comes last because it halves every pixel measure, turning (200, 660) into (100, 330).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        StepFrames(1);
        ExpectRect(c.watched, c.min, c.size);
        // These frames let any pass that still follows from the change finish before the counter
        // is read; the three after it must add none.
        StepFrames(2);
        const uint64_t rested = UiTree::layoutPasses();
        StepFrames(3);
        EXPECT_EQ(UiTree::layoutPasses(), rested);
    }
}
