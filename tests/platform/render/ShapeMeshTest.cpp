/*
 * Checks the triangles, partial fills, screen placement and line strips that ShapeMesh produces.
 * Shapes live in a unit square centred on the origin, from -0.5 to 0.5 with y upwards, and the
 * pixel size passed along affects details such as corner rounding. The fill tests therefore
 * compare areas and bounds rather than exact triangles, which leaves the way a shape is cut up
 * free to change.
 */
#include "platform/render/ShapeMesh.h"

#include <gmock/gmock.h>

#include <cmath>

namespace FillMethod = engine::FillMethod;
namespace FillOrigin = engine::FillOrigin;
using engine::ShapeKind;
using engine::ShapeMesh;
using engine::ShapeStyle;
using engine::Vector2;

namespace {

// Takes three points per triangle and adds half the absolute cross product of two sides. The
// absolute value makes the winding irrelevant, and it also means overlapping triangles count twice
// and show up as too much area.
float TrianglesArea(const std::vector<Vector2>& triangles) {
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

// The small margin absorbs rounding at the edges.
bool AllInside(const std::vector<Vector2>& points, Vector2 lo, Vector2 hi) {
    for (Vector2 p : points)
        if (p.x < lo.x - 1e-4f || p.y < lo.y - 1e-4f || p.x > hi.x + 1e-4f || p.y > hi.y + 1e-4f) return false;
    return true;
}

ShapeStyle Style(ShapeKind kind, float cornerRadius = 0.2f) {
    ShapeStyle style;
    style.kind = kind;
    style.cornerRadius = cornerRadius;
    return style;
}

ShapeStyle PolygonStyle(std::vector<Vector2> points) {
    ShapeStyle style = Style(ShapeKind::Polygon);
    style.points = std::move(points);
    return style;
}

TEST(ShapeMeshTest, ShapesCoverTheirArea) {
    const float pi = 3.14159265f;
    // Areas are shares of the unit square. The pill is 200 x 100 with corners of radius 50, which
    // cut away 10000 x (1 - pi / 4) of 20000 square pixels, hence the factor 0.5. The arrow is a
    // triangle of 0.5 less a notch of 0.2. Curved shapes get a wider tolerance because straight
    // edges only approximate them.
    struct Case {
        const char* what;
        ShapeStyle style;
        Vector2 pixels;
        float area;
        float tolerance;
    } cases[] = {
        {"rectangle", Style(ShapeKind::Rectangle), {100, 50}, 1.f, 1e-5f},
        {"triangle", Style(ShapeKind::Triangle), {100, 100}, 0.5f, 1e-5f},
        {"circle", Style(ShapeKind::Circle), {200, 200}, pi / 4, 0.01f},
        {"pill: radius half the short side", Style(ShapeKind::RoundedRectangle, 0.5f), {200, 100},
         1.f - (1 - pi / 4) * 0.5f, 0.01f},
        {"rounded corners on a square", Style(ShapeKind::RoundedRectangle, 0.25f), {100, 100},
         1.f - 4 * (0.0625f - pi * 0.0625f / 4), 0.01f},
        {"square corners when the radius is zero", Style(ShapeKind::RoundedRectangle, 0.f), {100, 100}, 1.f, 1e-5f},
        {"concave L", PolygonStyle({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}}),
         {100, 100}, 0.75f, 1e-5f},
        {"clockwise arrow", PolygonStyle({{0, 0.5f}, {0.5f, -0.5f}, {0, -0.1f}, {-0.5f, -0.5f}}), {100, 100}, 0.3f,
         1e-5f},
    };
    for (const Case& c : cases) {
        // The triangles are laid out differently for a turned drawing; they must cover the same shape.
        for (float screenDegrees : {0.f, 37.f, -90.f}) {
            SCOPED_TRACE(testing::Message() << c.what << " turned " << screenDegrees);
            const auto triangles = ShapeMesh::Fill(c.style, c.pixels, screenDegrees);
            EXPECT_EQ(triangles.size() % 3, 0u);
            EXPECT_NEAR(TrianglesArea(triangles), c.area, c.tolerance);
            EXPECT_TRUE(AllInside(triangles, {-0.5f, -0.5f}, {0.5f, 0.5f}));
        }
    }
}

TEST(ShapeMeshTest, DegeneratePolygonsGiveNoTriangles) {
    EXPECT_TRUE(ShapeMesh::Fill(PolygonStyle({}), {10, 10}).empty());
    EXPECT_TRUE(ShapeMesh::Fill(PolygonStyle({{0, 0}, {0.5f, 0.5f}}), {10, 10}).empty());
    // Three points on one line may still yield triangles, but these must have no area.
    EXPECT_NEAR(TrianglesArea(ShapeMesh::Fill(PolygonStyle({{0, 0}, {0.2f, 0}, {0.4f, 0}}), {10, 10})), 0, 1e-6f);
}

TEST(ShapeMeshTest, PartialFillsShowTheirShare) {
    // The amount doubles as the expected area. For the radial fills this holds because the angles
    // are multiples of 45 degrees, where a square's share of angle equals its share of area; 36
    // degrees, a tenth of a turn, would cover only about 0.091. The box then pins down the side or
    // direction the fill starts from.
    struct Case {
        int method;
        int origin;
        float amount;
        Vector2 lo, hi;  // where the shown part must lie
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.3f, {-0.5f, -0.5f}, {-0.2f, 0.5f}},
        {FillMethod::Horizontal, FillOrigin::RightOrTop, 0.3f, {0.2f, -0.5f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, FillOrigin::LeftOrBottom, 0.75f, {-0.5f, -0.5f}, {0.5f, 0.25f}},
        {FillMethod::Vertical, FillOrigin::RightOrTop, 0.5f, {-0.5f, 0}, {0.5f, 0.5f}},
        // Clockwise from the bottom: the first quarter is the lower-left quadrant.
        {FillMethod::Radial360, 0, 0.25f, {-0.5f, -0.5f}, {0, 0}},
        {FillMethod::Radial360, 0, 0.125f, {-0.5f, -0.5f}, {0, 0}},
        {FillMethod::Radial360, 0, 0.5f, {-0.5f, -0.5f}, {0, 0.5f}},
        {FillMethod::Radial360, 0, 0.75f, {-0.5f, -0.5f}, {0.5f, 0.5f}},
        {FillMethod::Radial360, 2, 0.25f, {0, 0}, {0.5f, 0.5f}},
        {FillMethod::Radial180, 0, 0.5f, {-0.5f, -0.5f}, {0, 0.5f}},
        {FillMethod::Radial90, 0, 0.5f, {-0.5f, -0.5f}, {0.5f, 0.5f}},
    };
    const ShapeStyle square = Style(ShapeKind::Rectangle);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " origin " << c.origin << " amount " << c.amount);
        const auto part = ShapeMesh::FillPart(square, {100, 100}, c.method, c.origin, c.amount);
        EXPECT_NEAR(TrianglesArea(part), c.amount, 1e-4f);
        EXPECT_TRUE(AllInside(part, c.lo, c.hi));
    }
}

TEST(ShapeMeshTest, FillAmountIsClampedAtBothEnds) {
    const ShapeStyle circle = Style(ShapeKind::Circle);
    const float whole = TrianglesArea(ShapeMesh::Fill(circle, {100, 100}));
    for (int method : {FillMethod::Horizontal, FillMethod::Radial360}) {
        // Amounts at or below zero give an empty list, and 1.5 is treated as the whole shape.
        EXPECT_TRUE(ShapeMesh::FillPart(circle, {100, 100}, method, 0, -0.5f).empty());
        EXPECT_TRUE(ShapeMesh::FillPart(circle, {100, 100}, method, 0, 0.f).empty());
        EXPECT_NEAR(TrianglesArea(ShapeMesh::FillPart(circle, {100, 100}, method, 0, 1.5f)), whole, 1e-5f);
    }
}

TEST(ShapeMeshTest, PlacingTurnsCounterClockwiseOnScreenAndMirrors) {
    // The unit point on the right, 100 x 50 pixels, around (200, 100); screen y grows downwards.
    struct Case {
        float degrees;
        bool flipX, flipY;
        Vector2 expected;
    } cases[] = {
        {0, false, false, {250, 100}},
        {90, false, false, {200, 50}},
        {0, true, false, {150, 100}},
        {180, false, false, {150, 100}},
    };
    for (const Case& c : cases) {
        // Placing overwrites the points, so each case starts from a new list.
        std::vector<Vector2> points{{0.5f, 0}, {0, 0.5f}};
        // The size is applied before the turn: (0.5, 0) becomes 50 pixels to the right, and a
        // quarter turn moves it to 50 pixels above the centre, y = 50. Turning first would scale
        // it by the height instead and give 75.
        ShapeMesh::PlaceOnScreen(points, {200, 100}, {100, 50}, c.degrees, c.flipX, c.flipY);
        EXPECT_NEAR(points[0].x, c.expected.x, 1e-3f) << c.degrees;
        EXPECT_NEAR(points[0].y, c.expected.y, 1e-3f) << c.degrees;
    }
    std::vector<Vector2> top{{0, 0.5f}};
    ShapeMesh::PlaceOnScreen(top, {200, 100}, {100, 50}, 0, false, true);
    // Unmirrored, the top would be 25 pixels above the centre, at 75.
    EXPECT_NEAR(top[0].y, 125.f, 1e-3f) << "a vertical mirror sends the top down";
}

TEST(ShapeMeshTest, StripIsAsWideAsAskedAlongItsLength) {
    // The repeated point makes a piece of zero length, whose direction cannot be normalised;
    // dividing by that length would give the NaN looked for below. There are four widths, one per
    // point, but just two colours.
    const auto strip = ShapeMesh::Strip({{0, 0}, {100, 0}, {100, 0}, {100, 100}}, {10, 20, 20, 4},
                                        {engine::Color::red(), engine::Color::blue()});
    ASSERT_EQ(strip.size(), 18u);
    // The line starts out along x, so the first two vertices are its two sides, apart in y by the
    // first width.
    EXPECT_NEAR(std::abs(strip[0].position.y - strip[1].position.y), 10, 1e-4f);
    EXPECT_EQ(strip[0].color, engine::Color::red());
    EXPECT_EQ(strip.back().color, engine::Color::blue()) << "the last colour carries on";
    for (const auto& vertex : strip) EXPECT_FALSE(std::isnan(vertex.position.x) || std::isnan(vertex.position.y));
    // A single point has no direction and gives nothing to draw.
    EXPECT_TRUE(ShapeMesh::Strip({{5, 5}}, {1}, {}).empty());
}

}  // namespace
