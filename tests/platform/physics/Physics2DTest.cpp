// World queries (rays, box and circle casts, overlaps, points) and the global settings: gravity, bounce
// threshold, contact offset and the trigger flag of queries.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
using Physics2DTest = PhysicsFixture;
}  // namespace

TEST_F(Physics2DTest, ARayStartingInsideABoxHitsItAtDistanceZero) {
    GameObject* box = MakeBox("Box", {0, 0}, {2, 2});
    GameObject* beyond = MakeBox("Beyond", {5, 0}, {1, 1});
    // The ray starts within the box, so the hit lies at its origin: distance and fraction are 0
    // and the point is (0.5, 0.2).
    const RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.2f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &Shape(box));
    EXPECT_FLOAT_EQ(hit.distance, 0.f);
    EXPECT_FLOAT_EQ(hit.fraction, 0.f);
    EXPECT_FLOAT_EQ(hit.point.x, 0.5f);
    const auto all = Physics2D::RaycastAll({0.5f, 0.2f}, {1, 0}, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, &Shape(beyond));
    // The second box begins at x = 4.5 and the ray at 0.5, which leaves 4. The box around the
    // start does not hide what lies behind it.
    EXPECT_NEAR(all[1].distance, 4.f, 1e-4f);
    EXPECT_NEAR(all[1].normal.x, -1.f, 1e-5f);
}

TEST_F(Physics2DTest, RaysFindTheNearestColliderOnTheirLayersWithinTheirLength) {
    MakeBox("Near", {2, 0}, {1, 1});
    GameObject* far = MakeBox("Far", {6, 0}, {1, 1});
    far->layer = 8;
    GameObject* hidden = MakeBox("Hidden", {4, 0}, {1, 1});
    // The layer is looked up by name here, while a case below asks for it as 1 << 2, so the two
    // must mean the same layer.
    hidden->layer = Layers::NameToLayer("Ignore Raycast");
    struct Case {
        const char* name;
        float distance;
        int mask;
        const char* expected;  // null: no hit
        float expectedDistance;
    };
    // The boxes' near faces are at 1.5, 3.5 and 5.5. The mask decides which is seen first, and a
    // length of 1.4 ends just short of the nearest.
    const Case cases[] = {
        {"default layers skip Ignore Raycast", 10, Physics2D::DefaultRaycastLayers, "Near", 1.5f},
        {"too short", 1.4f, Physics2D::DefaultRaycastLayers, nullptr, 0},
        {"only layer 8", 10, 1 << 8, "Far", 5.5f},
        {"all layers", 10, Physics2D::AllLayers, "Near", 1.5f},
        {"Ignore Raycast asked for", 10, 1 << 2, "Hidden", 3.5f},
        {"infinite", Mathf::Infinity, 1 << 8, "Far", 5.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        // Dividing by an infinite length would give 0 whatever was hit, so the fraction is
        // compared for finite rays.
        if (std::isfinite(c.distance)) {
            EXPECT_NEAR(hit.fraction, c.expectedDistance / c.distance, 1e-4f);
        }
    }
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, Physics2D::AllLayers).size(), 3u);
    // A zero direction leads nowhere, and the ray reports no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10));
}

TEST_F(Physics2DTest, ABoxCastOfDistanceZeroTestsOverlapAndALongerOneSweeps) {
    GameObject* floor = MakeFloor();
    struct Case {
        const char* name;
        float centreY;
        float distance;
        bool hits;
        float hitDistance;
    };
    // A 0.8 x 0.09 box cast straight down at the floor, whose top is at y = 0.
    const Case cases[] = {
        {"overlapping, distance 0", 0.03f, 0.f, true, 0.f},
        {"clear of it, distance 0", 0.1f, 0.f, false, 0.f},
        {"clear of it, distance 0.7", 0.1f, 0.7f, true, 0.055f},
        {"too high for 0.7", 0.8f, 0.7f, false, 0.f},
        {"just reaching with 0.7", 0.74f, 0.7f, true, 0.695f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = Physics2D::BoxCast({0, c.centreY}, {0.8f, 0.09f}, 0, {0, -1}, c.distance);
        // This has to be an assertion that ends the test, because the lines below read the
        // collider of a hit that must exist.
        ASSERT_EQ(bool(hit), c.hits);
        if (!c.hits) continue;
        EXPECT_EQ(hit.collider, &Shape(floor));
        EXPECT_NEAR(hit.distance, c.hitDistance, 2e-4f);
        // The centroid is the box's centre at the moment of contact, the start moved along the
        // cast by the hit distance.
        EXPECT_NEAR(hit.centroid.y, c.centreY - c.hitDistance, 2e-4f);
        // With no sweep there is no direction of approach, so the normal and point are checked for
        // real casts only.
        if (c.distance > 0) {
            EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
            EXPECT_NEAR(hit.point.y, 0.f, 2e-4f);
        }
    }
}

TEST_F(Physics2DTest, ATurnedBoxCastAndACircleCastMeetWhatLiesInTheirPath) {
    MakeBox("Wall", {3, 0}, {1, 4});
    const RaycastHit2D turned = Physics2D::BoxCast({0, 0}, {1, 1}, 45, {1, 0}, 5);
    ASSERT_TRUE(turned);
    // The corner of a box turned 45 degrees reaches sqrt(0.5) ahead of its centre.
    EXPECT_NEAR(turned.distance, 2.5f - std::sqrt(0.5f), 1e-3f);
    // The wall reaches up to y = 2, so a circle centred at 1.9 meets its flat face, and the
    // distance is 2.5 - 0.25 = 2.25.
    const RaycastHit2D circle = Physics2D::CircleCast({0, 1.9f}, 0.25f, {1, 0}, 5);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle.distance, 2.25f, 1e-3f);
    EXPECT_NEAR(circle.point.x, 2.5f, 1e-3f);
    // The circle's lowest point is at 2.25, above the wall's top at 2, so it passes over.
    EXPECT_FALSE(Physics2D::CircleCast({0, 2.5f}, 0.25f, {1, 0}, 5));
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.25f, {1, 0}, 10).size(), 1u);
}

TEST_F(Physics2DTest, CastsListEveryColliderNearestFirst) {
    // The boxes are made out of order on purpose, so that sorting by distance cannot be confused
    // with order of creation. The distances are 1.25, 3.25 and 5.25.
    MakeBox("Second", {4, 0}, {1, 1});
    MakeBox("First", {2, 0}, {1, 1});
    MakeBox("Third", {6, 0}, {1, 1});
    const auto hits = Physics2D::BoxCastAll({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "First");
    EXPECT_EQ(hits[1].collider->gameObject().name, "Second");
    EXPECT_EQ(hits[2].collider->gameObject().name, "Third");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(Physics2DTest, OverlapQueriesFindCollidersInTheOrderTheyWereMade) {
    GameObject* a = MakeBall("A", {0, 0}, 0.6f, std::nullopt);  // reaches x = 0.6
    GameObject* b = MakeBox("B", {1, 0}, {1, 1});                  // from x = 0.5
    MakeBox("C", {5, 0}, {1, 1});
    // The query circle reaches from x = 0.4 to 0.8 and meets both shapes. The single result is the
    // collider made first.
    EXPECT_EQ(Physics2D::OverlapCircle({0.6f, 0}, 0.2f), &Shape(a));
    const auto both = Physics2D::OverlapCircleAll({0.6f, 0}, 0.2f);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], &Shape(a));
    EXPECT_EQ(both[1], &Shape(b));
    // The query box spans x from 0.8 to 5.6. It misses A, which ends at 0.6, and meets B and C.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3.2f, 0}, {4.8f, 0.1f}, 0).size(), 2u);
    // Turned by 90 degrees the same box is 0.1 wide and stands at x = 3.2, in the gap between B
    // and C.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3.2f, 0}, {4.8f, 0.1f}, 90).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0.4f}), &Shape(b));
    // The distance from A's centre is about 0.64 against a radius of 0.6, and B begins further
    // right at 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.45f}), nullptr);  // outside the circle though inside its box
    EXPECT_EQ(Physics2D::OverlapPointAll({0.55f, 0}).size(), 2u);
}

TEST_F(Physics2DTest, QueriesSkipTriggersOnlyWhenAskedTo) {
    GameObject* zone = MakeBox("Zone", {0, 0}, {2, 2});
    Shape(zone).SetIsTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &Shape(zone));
    EXPECT_TRUE(Physics2D::Raycast({-5, 0}, {1, 0}));
    // The flag applies to overlaps, rays and casts alike, so each kind is tried below.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::BoxCast({-5, 0}, {1, 1}, 0, {1, 0}));
}

TEST_F(Physics2DTest, MovedTransformsReachQueriesAfterSyncTransformsOrWhenAutoSyncIsOn) {
    GameObject* box = MakeBox("Box", {0, 0}, {1, 1});
    box->transform().SetPosition({4, 0, 0});
    // The collider is still where it was: moving a transform does not reach the physics world by
    // itself.
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), nullptr);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), &Shape(box));
    Physics2D::autoSyncTransforms = true;
    box->transform().SetPosition({-4, 0, 0});
    // No sync is called this time. With the flag on, the query must bring the moved transform in
    // first.
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 0}), &Shape(box));
}

TEST_F(Physics2DTest, ABallBouncesForeverWithThresholdZeroAndComesToRestWithTheDefault) {
    struct Case {
        float threshold;
        bool stillBouncing;
    };
    // Dropped 4 cm: it lands at about 0.9 m/s, under the default threshold of 1 m/s.
    const Case cases[] = {{0.f, true}, {Physics2D::kDefaultVelocityThreshold, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        // Starts each case in an empty world. It also puts the threshold back to its default, so
        // the case's own value has to be set after it.
        Engine::Reset();
        SceneManager::LoadSceneNow("Test");
        Physics2D::velocityThreshold = c.threshold;
        MakeFloor();
        GameObject* ball = MakeBall("Ball", {0, 0.5f + 0.04f});
        Shape(ball).SetSharedMaterial({0.4f, 1.f});
        // Three seconds give the ball time to settle in the case where it should.
        StepPhysics(150);
        float highest = -1.f;
        // The highest point over a full second is taken, because at a single moment a bouncing
        // ball may happen to be at the floor.
        for (int i = 0; i < 50; ++i) {
            StepPhysics(1);
            highest = std::max(highest, ball->transform().position().y);
        }
        // The two limits lie on either side of the resting height with room to spare: 0.51 at
        // rest, up to 0.54 where the ball was dropped.
        if (c.stillBouncing) EXPECT_GT(highest, 0.525f);
        else EXPECT_LT(highest, 0.515f);
    }
}

TEST_F(Physics2DTest, AThresholdChangeReachesContactsThatAlreadyExist) {
    MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 0.51f});
    Shape(ball).SetSharedMaterial({0.4f, 1.f});
    StepPhysics(20);  // resting: the contact exists with the default threshold
    Physics2D::velocityThreshold = 0.f;
    // A speed of 0.8 is under the default threshold of 1 and over the new one of 0, so the ball
    // bounces only if the existing contact takes up the change.
    Body(ball).SetVelocity({0, -0.8f});
    float highest = -1.f;
    for (int i = 0; i < 30; ++i) {
        StepPhysics(1);
        highest = std::max(highest, ball->transform().position().y);
        printf("%d y=%f vy=%f\n", i, ball->transform().position().y, Body(ball).velocity().y);
    }
    // Leaving the floor at 0.8 units/s lifts the ball by 0.64 / 19.62, about 0.033, to roughly
    // 0.54.
    EXPECT_GT(highest, 0.53f);
}

TEST_F(Physics2DTest, GravityAndContactOffsetApplyFromTheNextStep) {
    MakeBox("Floor", {0, -0.5f}, {10, 1});
    GameObject* box = MakeBox("Box", {0, 0.6f}, {1, 1}, RigidbodyType2D::Dynamic);
    StepPhysics(60);
    // The difference between two resting heights is measured, so the check does not depend on the
    // exact height of the first.
    const float restingDefault = box->transform().position().y;
    Physics2D::defaultContactOffset = 0.05f;
    StepPhysics(60);
    // Two skins of 0.05 instead of two of 0.01 between the boxes.
    EXPECT_NEAR(box->transform().position().y - restingDefault, 0.08f, 0.01f);
    Physics2D::gravity = {9.81f, 0};
    // Half a second of sideways gravity gives about 4.9 units/s. Nothing presses the box on the
    // floor now, so friction takes little of it.
    StepPhysics(25);
    EXPECT_GT(Body(box).velocity().x, 4.f);
}

TEST_F(Physics2DTest, ResetPutsBackTheStartingSettings) {
    Physics2D::gravity = {1, 2};
    Physics2D::velocityThreshold = 0;
    Physics2D::defaultContactOffset = 0.0025f;
    Physics2D::queriesHitTriggers = false;
    Physics2D::IgnoreLayerCollision(3, 4);
    // The values above were moved off their defaults first, for instance the threshold from 1 to
    // 0, so that the reset has something to undo.
    Engine::Reset();
    EXPECT_EQ(Physics2D::gravity, Physics2D::kDefaultGravity);
    EXPECT_EQ(Physics2D::velocityThreshold, Physics2D::kDefaultVelocityThreshold);
    EXPECT_EQ(Physics2D::defaultContactOffset, Physics2D::kDefaultContactOffset);
    EXPECT_TRUE(Physics2D::queriesHitTriggers);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

TEST_F(Physics2DTest, TheLayerMatrixStaysSymmetricAndRejectsLayersOutOfRange) {
    // The mask lets layer 8 meet all layers except 9. It is set from the side of 8 and must show
    // from the side of 9 as well.
    Physics2D::SetLayerCollisionMask(8, ~(1 << 9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10));
    // Layer 40 has no bit in a 32-bit mask, so the call is turned away with a message.
    Physics2D::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(log.Contains("outside 0..31"));
}

TEST_F(Physics2DTest, AnObjectKeptAcrossALoadKeepsItsBody) {
    GameObject* keeper = MakeBall("Keeper", {0, 0});
    Body(keeper).SetGravityScale(0);
    Body(keeper).SetVelocity({1, 0});
    DontDestroyOnLoad(keeper);
    MakeFloor(-3.f);
    SceneManager::LoadScene("Test");
    StepPhysics(1);  // the load happens at the end of this frame
    StepPhysics(50);
    // The step in which the load takes place counts too: 51 steps of 0.02 at 1 unit/s make 1.02. A
    // body rebuilt by the load would have lost its velocity.
    EXPECT_NEAR(keeper->transform().position().x, 1.02f, 0.01f);
    EXPECT_EQ(Physics2D::OverlapPoint(keeper->transform().position2D()), &Shape(keeper));
    EXPECT_EQ(Physics2D::OverlapPoint({0, -3.5f}), nullptr);  // the old floor went with its scene
}

TEST_F(Physics2DTest, BodiesOfAnUnloadedSceneGoWithItAndTheNextSceneStartsClean) {
    MakeFloor();
    MakeBall("Ball", {0, 1});
    StepPhysics(10);
    SceneManager::LoadSceneNow("Test");
    // After ten steps the old ball was at about 0.78 with a radius of 0.5, so it covered this
    // point until its scene was unloaded.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
    GameObject* ball = MakeBall("Ball", {0, 1});
    StepPhysics(10);
    // A falling ball shows that the world of the new scene is being stepped.
    EXPECT_LT(ball->transform().position().y, 1.f);
}
