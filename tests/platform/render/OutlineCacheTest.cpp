/*
 * Checks that a cached outline equals the one ShapeMesh builds directly, and that asking again for
 * the same shape and size returns the very same stored vector. Comparing contents shows the cache
 * is right; comparing addresses shows it kept its entry instead of building a new one.
 */
#include "platform/render/OutlineCache.h"

#include <gtest/gtest.h>

#include "platform/render/ShapeMesh.h"

using engine::OutlineCache;
using engine::ShapeKind;
using engine::ShapeMesh;
using engine::ShapeStyle;
using engine::Vector2;

namespace {

ShapeStyle Style(ShapeKind kind, float cornerRadius = 0.2f) {
    ShapeStyle style;
    style.kind = kind;
    style.cornerRadius = cornerRadius;
    // The point at the origin dents the right side, so this polygon is concave.
    if (kind == ShapeKind::Polygon) style.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    return style;
}

TEST(OutlineCacheTest, GivesTheOutlineShapesAreBuiltWith) {
    struct Case {
        ShapeStyle style;
        Vector2 pixels;
    } cases[] = {
        {Style(ShapeKind::Rectangle), {40, 30}},
        {Style(ShapeKind::Triangle), {40, 30}},
        {Style(ShapeKind::Circle), {12, 12}},
        {Style(ShapeKind::Circle), {300, 200}},
        {Style(ShapeKind::RoundedRectangle), {120, 40}},
        {Style(ShapeKind::RoundedRectangle, 0.5f), {30, 30}},
        {Style(ShapeKind::Polygon), {50, 50}},
    };
    // One cache serves all cases, so the two circles and the two rounded rectangles would fail if
    // their entries were mixed up.
    OutlineCache cache;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style.kind));
        // Twice: built the first time, kept the second.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(cache.Outline(c.style, c.pixels), ShapeMesh::Outline(c.style, c.pixels));
    }
}

TEST(OutlineCacheTest, KeepsOneOutlinePerShapeAndPixelSize) {
    OutlineCache cache;
    const ShapeStyle circle = Style(ShapeKind::Circle);
    const ShapeStyle rounded = Style(ShapeKind::RoundedRectangle);
    const std::vector<Vector2>* first = &cache.Outline(circle, {40, 40});
    EXPECT_EQ(&cache.Outline(circle, {40.2f, 39.9f}), first) << "the same size to the pixel";
    cache.Outline(circle, {80, 80});
    cache.Outline(rounded, {80, 40});
    cache.Outline(rounded, {80, 41});
    cache.Outline(Style(ShapeKind::RoundedRectangle, 0.4f), {80, 40});
    // Two circle sizes, two rounded sizes one pixel apart, and one other corner radius make five;
    // the 40.2 x 39.9 request shared the first entry.
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(&cache.Outline(circle, {40, 40}), first) << "still kept";
}

}  // namespace
