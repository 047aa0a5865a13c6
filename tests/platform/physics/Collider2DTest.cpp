// Colliders as scenes build them: which body they belong to, following their transforms, being switched
// off and on, rebuilding on scale or mirror, and what they report as touching.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::CallbackLog;
using physics_test::PhysicsFixture;

namespace {
using Collider2DTest = PhysicsFixture;
}  // namespace

// A step moves the body and its child with it, while SetRotation on the body shows in a query at
// once, with no step or sync in between.
TEST_F(Collider2DTest, AChildColliderBelongsToTheBodyAboveAndMovesWithIt) {
    GameObject* parent = Make("Parent");
    parent->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* child = Make("Child", &parent->transform());
    child->transform().SetLocalPosition({2, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), &Body(parent));
    Body(parent).SetVelocity({1, 0});
    // 50 steps of 0.02 s make one second, so at 1 unit/s the child's centre goes from x = 2 to x =
    // 3.
    StepPhysics(50);
    EXPECT_NEAR(child->transform().position().x, 3.f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    // Turning the parent swings the child collider round with it.
    Body(parent).SetVelocity({0, 0});
    // The parent now stands at (1, 0). A quarter turn takes the child's local (2, 0) to (0, 2),
    // which puts its centre at (1, 2).
    Body(parent).SetRotation(90);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 2}), box);
}

TEST_F(Collider2DTest, AChildColliderOfAStaticParentFollowsTheParentsTransform) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", &parent->transform());
    child->transform().SetLocalPosition({0, 1, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // With no body on either object the collider is static and takes its place from the
    // transforms: (5, 0) plus the local (0, 1) gives (5, 1) once a step has run.
    parent->transform().SetPosition({5, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}), box);
}

TEST_F(Collider2DTest, ABodyAddedAboveAStaticColliderTakesItAndGivesItBackWhenRemoved) {
    GameObject* ball = Make("Ball");
    auto* circle = ball->AddComponent<CircleCollider2D>();
    StepPhysics(5);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 0.f);
    auto* body = ball->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), body);
    StepPhysics(5);
    // Five steps under gravity drop it by about 9.81 x 0.02 x 0.02 x 15 = 0.06, well past the
    // margin of 0.01.
    EXPECT_LT(ball->transform().position().y, -0.01f);
    Destroy(body);
    // A frame has to run after Destroy before the collider is asked again which body it belongs
    // to.
    StepFrames(1, 0.f);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    // The height is kept from here because the fall left it at no round number. The collider must
    // stay at this height and still be found by queries as a static one.
    const float y = ball->transform().position().y;
    StepPhysics(5);
    EXPECT_FLOAT_EQ(ball->transform().position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), circle);
}

TEST_F(Collider2DTest, ReparentingUnderABodyMovesTheColliderOntoIt) {
    GameObject* mover = MakeBox("Mover", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    GameObject* rider = MakeBox("Rider", {0, 2}, {0.5f, 0.5f});
    // The rider has a collider but no body of its own, so it is static until this call. Afterwards
    // 25 steps at 1 unit/s must carry it 0.5 along x at its old height of 2.
    rider->transform().SetParent(&mover->transform());
    Body(mover).SetVelocity({1, 0});
    StepPhysics(25);
    EXPECT_EQ(Shape(rider).attachedRigidbody(), &Body(mover));
    EXPECT_NEAR(rider->transform().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2}), &Shape(rider));
}

TEST_F(Collider2DTest, ADisabledColliderLetsThingsThroughAndCatchesThemAgainWhenEnabled) {
    GameObject* floor = MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 1});
    auto* log = ball->AddComponent<CallbackLog>();
    StepPhysics(50);
    // The ball's radius of 0.5 plus the 0.01 skin of the floor box gives the resting height of
    // 0.51.
    EXPECT_NEAR(ball->transform().position().y, 0.51f, 0.02f);
    EXPECT_TRUE(Shape(ball).IsTouching(Shape(floor)));

    Shape(floor).SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -0.5f}), nullptr);
    // Queries and touching state drop the disabled collider at once, but the exit callback comes
    // with the next step.
    EXPECT_FALSE(Shape(ball).IsTouching(Shape(floor)));
    StepPhysics(1);
    EXPECT_EQ(log->Count("CollisionExit", "Floor"), 1);
    StepPhysics(30);
    // Counting the single step above, the ball has fallen for 31 steps, about 1.95 units, from
    // 0.51 to roughly -1.4.
    EXPECT_LT(ball->transform().position().y, -1.f);

    Body(ball).SetPosition({0, 1});
    // The fall has built up about 6 units/s. Clearing it makes the second drop start from rest
    // like the first.
    Body(ball).SetVelocity({0, 0});
    Shape(floor).SetEnabled(true);
    StepPhysics(50);
    EXPECT_NEAR(ball->transform().position().y, 0.51f, 0.02f);
    // One enter for each landing: the exit after the floor was disabled ended the first contact,
    // so the second landing counts as new.
    EXPECT_EQ(log->Count("CollisionEnter", "Floor"), 2);
}

TEST_F(Collider2DTest, ABoxIsRebuiltWhenItsScaleChanges) {
    GameObject* box = MakeBox("Box", {0, 0}, {1, 1});
    GameObject* ball = MakeBall("Ball", {0, 2}, 0.25f);
    StepPhysics(60);
    EXPECT_NEAR(ball->transform().position().y, 0.5f + 0.25f + 0.01f, 0.02f);
    box->transform().SetLocalScale({3, 3, 1});
    // The point lies outside the old half width of 0.5 and inside the new one of 1.5, so it tells
    // the two shapes apart.
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0}), nullptr);  // not until the transforms are synced
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0}), &Shape(box));
    EXPECT_FLOAT_EQ(Shape(box).bounds().size().x, 3.f);
    // The box's top has risen from 0.5 to 1.5, above the ball's resting place at 0.76, so the ball
    // is lifted clear before it is dropped again.
    Body(ball).SetPosition({0, 3});
    StepPhysics(60);
    EXPECT_NEAR(ball->transform().position().y, 1.5f + 0.25f + 0.01f, 0.02f);
}

TEST_F(Collider2DTest, AColliderOnADynamicBodyIsRebuiltWhenTheBodysScaleChanges) {
    MakeFloor();
    GameObject* box = MakeBox("Box", {0, 0.6f}, {1, 1}, RigidbodyType2D::Dynamic);
    StepPhysics(50);
    // The box rests at about 0.52. Doubling its height makes the half height 1 and sinks it nearly
    // half a unit into the floor, so the following steps must push it up to about 1.02.
    box->transform().SetLocalScale({1, 2, 1});
    StepPhysics(50);
    EXPECT_NEAR(box->transform().position().y, 1.f + 0.02f, 0.03f);
    // The area has doubled but the mass has not: rebuilding the shape must not derive a new mass
    // from its size.
    EXPECT_FLOAT_EQ(Body(box).mass(), 1.f);
}

// In 2D a half turn about y negates x and a half turn about x negates y, so both mirror the
// polygon just as a negative scale does. Each case pairs a point inside the mirrored triangle with
// its reflection, which must be empty.
TEST_F(Collider2DTest, AMirroredPolygonIsMirroredInTheWorld) {
    struct Case {
        const char* turn;
        Vector3 euler;
        Vector2 inside;
        Vector2 outside;
    };
    // A right triangle in the first quadrant of its object.
    const Case cases[] = {
        {"none", {0, 0, 0}, {0.2f, 0.2f}, {-0.2f, 0.2f}},
        {"180 about y", {0, 180, 0}, {-0.2f, 0.2f}, {0.2f, 0.2f}},
        {"180 about x", {180, 0, 0}, {0.2f, -0.2f}, {0.2f, 0.2f}},
        {"negative x scale", {0, 0, 0}, {-0.2f, 0.2f}, {0.2f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        GameObject* object = Make("Triangle");
        auto* polygon = object->AddComponent<PolygonCollider2D>();
        ASSERT_TRUE(polygon->SetPoints({{0, 0}, {1, 0}, {0, 1}}));
        object->transform().SetRotation(Quat::Euler(c.euler));
        // The last case is recognised by its label, so the text here and in the table must stay
        // the same.
        if (std::string(c.turn) == "negative x scale") object->transform().SetLocalScale({-1, 1, 1});
        Physics2D::SyncTransforms();
        EXPECT_EQ(Physics2D::OverlapPoint(c.inside), polygon);
        EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr);
        EXPECT_TRUE(polygon->OverlapPoint(c.inside));
        Destroy(object);
        // The old triangle has to be gone before the next case: the unturned one covers (0.2,
        // 0.2), the point the later cases expect to be empty.
        StepFrames(1, 0.f);
    }
}

TEST_F(Collider2DTest, AMirroredDynamicBodyRestsOnItsMirroredShape) {
    MakeFloor();
    GameObject* wedge = Make("Wedge");
    wedge->transform().SetPosition({0, 1, 0});
    // Without rotation the wedge cannot tip while it settles, so its resting height depends on its
    // shape alone.
    wedge->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    auto* polygon = wedge->AddComponent<PolygonCollider2D>();
    ASSERT_TRUE(polygon->SetPoints({{-1, 0.5f}, {1, 0.5f}, {0, -0.5f}}));  // point down
    // The half turn about x negates y: the tip goes from -0.5 to 0.5 and the flat side from 0.5 to
    // -0.5, half a unit below the centre.
    wedge->transform().SetRotation(Quat::Euler(180, 0, 0));              // now point up, flat side down
    StepPhysics(80);
    EXPECT_NEAR(wedge->transform().position().y, 0.5f + 0.01f, 0.03f);
}

TEST_F(Collider2DTest, TouchingAndContactsAreThoseOfTheLastStep) {
    MakeFloor();
    GameObject* left = MakeBall("Left", {-2, 0.6f});
    GameObject* right = MakeBall("Right", {2, 0.6f});
    left->layer = 8;
    // The sensor spans x from 1 to 3, so it covers the right ball and leaves the left one at x =
    // -2 alone.
    GameObject* sensor = MakeBox("Sensor", {2, 0.5f}, {2, 2});
    Shape(sensor).SetIsTrigger(true);
    sensor->layer = 9;
    StepPhysics(20);
    std::vector<Collider2D*> contacts;
    // The two are the floor and the sensor: a trigger counts as a contact here too.
    EXPECT_EQ(Shape(right).GetContacts(contacts), 2);
    Collider2D* buffer[1] = {};
    // A fixed buffer takes as many contacts as fit and the return value is the number written, 1
    // of 2 here.
    EXPECT_EQ(Shape(right).GetContacts(buffer), 1);
    EXPECT_TRUE(Shape(right).IsTouching(Shape(sensor)));
    EXPECT_TRUE(Shape(right).IsTouchingLayers(1 << 9));
    EXPECT_FALSE(Shape(left).IsTouchingLayers(1 << 9));
    EXPECT_TRUE(Shape(left).IsTouchingLayers(1 << 0));
    EXPECT_TRUE(Body(right).IsTouching(Shape(sensor)));
    // The sensor has no body, yet it reports the ball on the right, which is on layer 0.
    EXPECT_TRUE(Shape(sensor).IsTouchingLayers(1 << 0));
}

TEST_F(Collider2DTest, BoundsCoverTheShapeAsItsTransformStands) {
    GameObject* object = MakeBox("Box", {1, 2}, {2, 1});
    Shape(object).SetOffset({0.5f, 0});
    object->transform().SetRotation(Quat::Euler(0, 0, 90));
    // Bounds are read with no step or sync after the changes. The quarter turn takes the offset
    // (0.5, 0) to (0, 0.5), so the centre is (1, 2.5), and the size (2, 1) becomes (1, 2).
    const Bounds bounds = Shape(object).bounds();
    EXPECT_NEAR(bounds.center.x, 1.f, 1e-5f);
    EXPECT_NEAR(bounds.center.y, 2.5f, 1e-5f);
    EXPECT_NEAR(bounds.size().x, 1.f, 1e-5f);
    EXPECT_NEAR(bounds.size().y, 2.f, 1e-5f);
}

TEST_F(Collider2DTest, ACastSweepsTheCollidersShapeAndLeavesItsOwnBodyOut) {
    GameObject* vehicle = MakeBox("Vehicle", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject* bumper = Make("Bumper", &vehicle->transform());
    // The bumper covers x from 0.7 to 0.9, right in the path of the cast. It belongs to the
    // vehicle's body, so it must not appear among the hits.
    bumper->transform().SetLocalPosition({0.8f, 0, 0});
    bumper->AddComponent<BoxCollider2D>()->SetSize({0.2f, 1});
    MakeBox("Far", {6, 0}, {1, 1});
    MakeBox("Near", {3, 0.4f}, {1, 1});
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(Shape(vehicle).Cast({1, 0}, hits, 10), 2);
    EXPECT_EQ(hits[0].collider->gameObject().name, "Near");
    // The near box begins at x = 2.5 and the vehicle's own shape ends at 0.5, which leaves 2. Had
    // the bumper been swept as well, the distance would be 1.6.
    EXPECT_NEAR(hits[0].distance, 2.f, 1e-3f);
    EXPECT_NEAR(hits[0].centroid.x, 2.f, 1e-3f);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-3f);
    EXPECT_EQ(hits[1].collider->gameObject().name, "Far");
    EXPECT_EQ(Shape(vehicle).Cast({1, 0}, hits, 1.5f), 0);
    // Against the layers its own layer meets.
    vehicle->layer = 8;
    Physics2D::IgnoreLayerCollision(8, 0);
    // Both boxes are on layer 0, which layer 8 now ignores, so the same cast finds nothing.
    EXPECT_EQ(Shape(vehicle).Cast({1, 0}, hits, 10), 0);
}

TEST_F(Collider2DTest, AnEdgeStopsBallsFromEitherSide) {
    GameObject* line = Make("Line");
    ASSERT_TRUE(line->AddComponent<EdgeCollider2D>()->SetPoints({{-3, 0}, {0, -0.5f}, {3, 0}}));
    GameObject* above = MakeBall("Above", {0, 2}, 0.3f);
    GameObject* below = MakeBall("Below", {2, -2}, 0.3f);
    // Reversed gravity makes this ball rise against the underside. At x = 2 the edge lies at about
    // -0.17, and with nothing in the way 80 steps would take the ball far above 0.
    Body(below).SetGravityScale(-1);
    StepPhysics(80);
    EXPECT_GT(above->transform().position().y, -0.5f);
    EXPECT_LT(below->transform().position().y, 0.f);
}

TEST_F(Collider2DTest, MovingAStaticColliderAwayWakesWhatRestedOnIt) {
    GameObject* floor = MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 0.51f});
    // Three seconds at rest let the ball fall asleep, which the test needs: a sleeping body is not
    // simulated and would hang in the air if moving the floor did not wake it.
    StepPhysics(150);
    ASSERT_FALSE(Body(ball).IsAwake());
    floor->transform().SetPosition({0, -10, 0});
    StepPhysics(20);
    EXPECT_LT(ball->transform().position().y, 0.f);
}
