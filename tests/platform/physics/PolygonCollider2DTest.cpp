// Polygon points as games give them: checked before Box2D sees them, or fitted from a picture's outline.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
using PolygonCollider2DTest = PhysicsFixture;
}  // namespace

// Accepted lists must log no error; refused ones must return false, log exactly one error and
// leave the collider's points as they were.
TEST_F(PolygonCollider2DTest, PointsAreCheckedBeforeBox2DSeesThem) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        bool accepted;
    };
    // Eight corners are the most accepted and three the fewest. In the concave case (1, 0.3) lies
    // inside the square made by the other four points, so the hull drops it. Points only 0.001
    // apart count as the same.
    const Case cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        {"eight corners", {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}},
         true},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
        {"concave outline takes its hull", {{0, 0}, {2, 0}, {1, 0.3f}, {2, 2}, {0, 2}}, true},
        {"two points", {{0, 0}, {1, 0}}, false},
        {"nine points", {{1, 0}, {0.8f, 0.6f}, {0.3f, 1}, {-0.3f, 1}, {-0.8f, 0.6f}, {-1, 0}, {-0.8f, -0.6f},
                         {0, -1}, {0.8f, -0.6f}},
         false},
        {"a point twice", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false},
        {"nearly the same point", {{0, 0}, {1, 0}, {1.001f, 0}, {0, 1}}, false},
        {"on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = Make("Polygon");
        object->AddComponent<Rigidbody2D>();
        auto* polygon = object->AddComponent<PolygonCollider2D>();
        // A copy, not a reference; otherwise the comparison after a refusal would hold the points
        // against themselves.
        const auto before = polygon->points();
        // Emptied for each case, so the count below covers this SetPoints call alone and not an
        // error from an earlier case.
        log.Clear();
        EXPECT_EQ(polygon->SetPoints(c.points), c.accepted);
        EXPECT_EQ(log.Count(LogLevel::Error), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(polygon->points(), before);
        }
        StepPhysics(2);  // a dynamic body with the shape: Box2D's own checks would abort here
        Destroy(object);
        StepFrames(1, 0.f);
    }
}

TEST_F(PolygonCollider2DTest, AnOutlineIsFittedWithAtMostEightCornersThatHugIt) {
    // A hundred points around an ellipse with half-axes 1 and 0.5, far more than the eight corners
    // a polygon may have.
    std::vector<Vector2> outline;
    for (int i = 0; i < 100; ++i) {
        const float angle = 2.f * Mathf::PI * float(i) / 100.f;
        outline.push_back({std::cos(angle), 0.5f * std::sin(angle)});
    }
    outline.push_back({0.f, 0.f});  // inner points of the picture change nothing
    GameObject* object = Make("Target");
    auto* polygon = object->AddComponent<PolygonCollider2D>();
    ASSERT_TRUE(polygon->FitOutline(outline));
    EXPECT_EQ(polygon->points().size(), 8u);
    const float area = detail::PolygonArea(polygon->points());
    // The ellipse's area is pi * 0.5 = 1.571. The largest octagon with its corners on it covers
    // about 90 percent, 1.414, so the lower bound of 1.335 demands a close fit, while the upper
    // bound keeps the polygon from outgrowing the outline.
    EXPECT_GT(area, 0.85f * Mathf::PI * 0.5f);
    EXPECT_LE(area, Mathf::PI * 0.5f);
    // One point just inside the long tip at x = 1, and one 0.05 above the top at y = 0.5.
    EXPECT_TRUE(polygon->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(polygon->OverlapPoint({0.f, 0.55f}));
    EXPECT_FALSE(polygon->FitOutline({{0, 0}, {1, 1}, {2, 2}}));
}

TEST_F(PolygonCollider2DTest, AShapeScaledToNothingHasNoFixtureUntilItGrowsBack) {
    GameObject* object = Make("Popping");
    // Without gravity the body stays at the origin, so the point queries below depend on the scale
    // alone.
    object->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* polygon = object->AddComponent<PolygonCollider2D>();
    object->transform().SetLocalScale({0, 0, 1});
    StepPhysics(2);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    object->transform().SetLocalScale({1, 1, 1});
    StepPhysics(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), polygon);
    // Shrinking to zero is an ordinary state here, not a mistake: neither the collapse nor the
    // return may log an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
