// Rigid bodies as a game drives them: gravity and its scale, mass, forces and their timing, kinematic moves,
// teleports, constraints, body types switched at run time, and bodies under moving parents.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
using Rigidbody2DTest = PhysicsFixture;

// Pushes its body once, from Update, the frame after it is asked to.
class Pusher : public Component {
public:
    Vector2 force{0, 0};
    ForceMode2D mode = ForceMode2D::Force;
    bool armed = false;
    void Update() override {
        if (!armed) return;
        // Cleared before the push, so arming it once gives one AddForce however many frames
        // follow.
        armed = false;
        GetComponent<Rigidbody2D>()->AddForce(force, mode);
    }
};
}  // namespace

TEST_F(Rigidbody2DTest, GravityScaleSetsHowFastAndWhichWayABodyFalls) {
    struct Case {
        float scale;
        float expectedVelocityY;  // after one second
    };
    // The expected speed is scale * -9.81 after one second, so a negative scale falls upwards.
    const Case cases[] = {{1.f, -9.81f}, {2.f, -19.62f}, {0.f, 0.f}, {-1.f, 9.81f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        GameObject* ball = MakeBall("Ball", {0, 0});
        Body(ball).SetGravityScale(c.scale);
        // Fifty steps of 0.02 s make one second. The position tolerance below grows with the
        // scale; at scale 0 it is just 1e-6, so a weightless ball has to stay where it is.
        StepPhysics(50);
        EXPECT_NEAR(Body(ball).velocity().y, c.expectedVelocityY, 0.05f);
        // Half of g t^2, a little less for the step-wise integration.
        EXPECT_NEAR(ball->transform().position().y, c.expectedVelocityY * 0.5f, std::fabs(c.scale) * 0.15f + 1e-6f);
        Destroy(ball);
        StepFrames(1, 0.f);
    }
}

TEST_F(Rigidbody2DTest, NegativeGravityScaleRestsAgainstACeiling) {
    MakeBox("Ceiling", {0, 3.5f}, {10, 1});
    GameObject* ball = MakeBall("Ball", {0, 0});
    Body(ball).SetGravityScale(-1.f);
    // Three seconds. The ball needs about 0.7 s to cover the 2.5 units to the ceiling, which
    // leaves the rest for settling.
    StepPhysics(150);
    // Ceiling's underside at y = 3, ball radius 0.5, box skin 0.01.
    EXPECT_NEAR(ball->transform().position().y, 2.49f, 0.02f);
    EXPECT_NEAR(Body(ball).velocity().y, 0.f, 0.05f);
}

TEST_F(Rigidbody2DTest, MassIsWhatWasSetWhateverTheColliderSize) {
    // Radii of 0.1 and 2 differ 400-fold in area, so a mass worked out from the shape would give
    // the two balls very different speeds. With the mass set to 4, both must reach 8 / 4 = 2.
    GameObject* small = MakeBall("Small", {-5, 0}, 0.1f);
    GameObject* large = MakeBall("Large", {5, 0}, 2.f);
    for (GameObject* ball : {small, large}) {
        Body(ball).SetGravityScale(0);
        Body(ball).SetMass(4.f);
        Body(ball).AddForce({8, 0}, ForceMode2D::Impulse);
        // An impulse changes the velocity at once by impulse / mass.
        EXPECT_NEAR(Body(ball).velocity().x, 2.f, 1e-5f) << ball->name;
    }
}

TEST_F(Rigidbody2DTest, AForceAddedInUpdateActsOverTheNextFixedStep) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    Body(ball).SetGravityScale(0);
    Body(ball).SetMass(2.f);
    auto* pusher = ball->AddComponent<Pusher>();
    pusher->force = {10, 0};
    StepPhysics(1);
    pusher->armed = true;
    StepPhysics(1);  // Update pushes after this frame's step
    // The push has been made but no step has run since, so the velocity is still zero.
    EXPECT_FLOAT_EQ(Body(ball).velocity().x, 0.f);
    StepPhysics(1);
    // Force / mass * step: 10 / 2 * 0.02 = 0.1. The next step must leave it at that value.
    EXPECT_NEAR(Body(ball).velocity().x, 10.f / 2.f * 0.02f, 1e-5f);
    StepPhysics(1);  // and only over that one step
    EXPECT_NEAR(Body(ball).velocity().x, 0.1f, 1e-5f);
}

TEST_F(Rigidbody2DTest, RelativeForceAndTorqueFollowTheBodysOwnAxes) {
    GameObject* box = MakeBox("Box", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    Body(box).SetGravityScale(0);
    // After a quarter turn the body's own x axis points along the world's y, so a relative push of
    // (1, 0) has to come out as a velocity of (0, 1) at the default mass of 1.
    Body(box).SetRotation(90);
    Body(box).AddRelativeForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(Body(box).velocity().x, 0.f, 1e-5f);
    EXPECT_NEAR(Body(box).velocity().y, 1.f, 1e-5f);
    Body(box).AddTorque(1.f, ForceMode2D::Impulse);
    EXPECT_GT(Body(box).angularVelocity(), 0.f);
}

TEST_F(Rigidbody2DTest, DragSlowsABodyAndAngularDragItsSpin) {
    GameObject* free = MakeBall("Free", {-5, 0});
    GameObject* damped = MakeBall("Damped", {5, 0});
    for (GameObject* ball : {free, damped}) {
        Body(ball).SetGravityScale(0);
        // Set to zero on both balls, so that the free one's spin must hold at 90 whatever angular
        // drag a new body starts with.
        Body(ball).SetAngularDrag(0);
        Body(ball).SetVelocity({4, 0});
        Body(ball).SetAngularVelocity(90);
    }
    Body(damped).SetDrag(2.f);
    Body(damped).SetAngularDrag(2.f);
    StepPhysics(50);
    EXPECT_NEAR(Body(free).velocity().x, 4.f, 1e-4f);
    EXPECT_NEAR(Body(free).angularVelocity(), 90.f, 1e-3f);
    // Smooth decay at drag 2 over one second leaves a factor of e^-2 = 0.135, which is 0.54 of the
    // speed 4 and 12.2 of the spin 90. The limits leave a little room for the steps.
    EXPECT_LT(Body(damped).velocity().x, 0.6f);
    EXPECT_LT(Body(damped).angularVelocity(), 15.f);
}

TEST_F(Rigidbody2DTest, MovePositionMovesAKinematicBodyOverOneStepAndPushesWhatIsInTheWay) {
    // With its top at -0.5 the floor carries the ball of radius 0.5 at y = 0, level with the
    // pusher.
    MakeFloor(-0.5f);
    GameObject* pusher = MakeBox("Pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    GameObject* ball = MakeBall("Ball", {1.2f, 0.f}, 0.5f);
    StepPhysics(10);
    // The box's right face is at 0.5 and the ball's left edge at 0.7, so this first move just
    // closes the gap of 0.2.
    Body(pusher).MovePosition({0.2f, 0.f});
    EXPECT_FLOAT_EQ(Body(pusher).position().x, 0.f);  // nothing moves before the step
    StepPhysics(1);
    EXPECT_FLOAT_EQ(Body(pusher).position().x, 0.2f);
    EXPECT_FLOAT_EQ(pusher->transform().position().x, 0.2f);
    EXPECT_FLOAT_EQ(Body(pusher).velocity().x, 0.f);  // the move leaves no velocity behind
    // Twenty moves of 0.1 take the pusher from 0.2 to 2.2, with its face at 2.7. The ball started
    // at 1.2, so passing 2.1 means it was pushed along.
    for (int i = 1; i <= 20; ++i) {
        Body(pusher).MovePosition({0.2f + 0.1f * float(i), 0.f});
        StepPhysics(1);
    }
    EXPECT_GT(ball->transform().position().x, 2.1f);
}

TEST_F(Rigidbody2DTest, MoveRotationTurnsAKinematicBodyOverOneStep) {
    GameObject* gate = MakeBox("Gate", {0, 0}, {2, 0.2f}, RigidbodyType2D::Kinematic);
    Body(gate).MoveRotation(90);
    StepPhysics(1);
    EXPECT_NEAR(Body(gate).rotation(), 90.f, 1e-3f);
    EXPECT_NEAR(Body(gate).angularVelocity(), 0.f, 1e-3f);
    EXPECT_NEAR(gate->transform().eulerAngles().z, 90.f, 1e-3f);
    // The gate reaches 0.1 up from its centre when lying flat and 1 when upright, so a hit at y =
    // 0.9 shows that the collider turned along with the body.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.9f}), &Shape(gate));
}

TEST_F(Rigidbody2DTest, SettingPositionOrTransformTeleportsTheBody) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    Body(ball).SetGravityScale(0);
    Body(ball).SetVelocity({1, 0});
    Body(ball).SetPosition({5, 5});
    // No step runs between SetPosition and these two checks: the transform and the point query
    // must both see the new place at once.
    EXPECT_FLOAT_EQ(ball->transform().position().x, 5.f);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), &Shape(ball));
    ball->transform().SetPosition({-3, 2, 0});
    StepPhysics(1);
    // The next step takes up the position written to the transform and then moves the body on by 1
    // * 0.02, from -3 to -2.98.
    EXPECT_NEAR(Body(ball).position().x, -3.f + 0.02f, 1e-4f);
    EXPECT_NEAR(Body(ball).position().y, 2.f, 1e-4f);
    EXPECT_NEAR(Body(ball).velocity().x, 1.f, 1e-5f);  // a teleport keeps the velocity
}

TEST_F(Rigidbody2DTest, ATransformMoveBeforeABodyRotationIsKept) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    Body(ball).SetGravityScale(0);
    StepPhysics(1);
    ball->transform().SetPosition({4, -1, 0});
    // No step runs between the transform move and this call. If setting the rotation wrote the
    // body's old position back as well, the move to (4, -1) would be lost.
    Body(ball).SetRotation(90);
    StepPhysics(1);
    EXPECT_NEAR(Body(ball).position().x, 4.f, 1e-4f);
    EXPECT_NEAR(Body(ball).position().y, -1.f, 1e-4f);
    EXPECT_NEAR(Body(ball).rotation(), 90.f, 1e-3f);
}

TEST_F(Rigidbody2DTest, RotationSetOnTheBodyKeepsAMirroredTransformMirrored) {
    GameObject* box = MakeBox("Box", {0, 0}, {2, 1}, RigidbodyType2D::Kinematic);
    // A half turn about x reverses local y and z but leaves local x alone, so the body's angle is
    // still 0. The cross product of right and up, +1 for an unmirrored pose, becomes -1, and that
    // sign must survive the rotation below.
    box->transform().SetRotation(Quat::Euler(180, 0, 0));  // upside down
    StepPhysics(1);
    Body(box).SetRotation(30);
    const Vector3 right = box->transform().right(), up = box->transform().up();
    EXPECT_NEAR(right.x, std::cos(30 * Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(right.y, std::sin(30 * Mathf::Deg2Rad), 1e-5f);
    // Still mirrored: local up points below the local right's left-hand normal.
    EXPECT_LT(right.x * up.y - right.y * up.x, 0.f);
    Body(box).SetAngularVelocity(90);
    // Half a second at 90 degrees per second adds 45 to the 30 set before, giving 75. The angle is
    // then measured on the right axis, which the mirroring leaves as a plain turn.
    StepPhysics(25);
    EXPECT_NEAR(Body(box).rotation(), 30.f + 45.f, 0.01f);
    EXPECT_NEAR(Vec2::SignedAngle({1, 0}, {box->transform().right().x, box->transform().right().y}), 75.f, 0.01f);
}

// A transform turned only about z takes the body's angle as it is, whichever of the rotation's two signs
// it held and however many turns the angle counts.
TEST_F(Rigidbody2DTest, PlainTurnsTakeTheBodyAngleAndKeepTheirSign) {
    struct Case {
        Quaternion start;
        float bodyDegrees;
    };
    // A quaternion and its negative describe the same rotation, so the cases start from both
    // signs. 750 degrees is two full turns plus 30: its half angle of 375 has the same sine and
    // cosine as 15.
    const Quaternion quarter = Quat::Euler(0, 0, 90);
    const Case cases[] = {
        {quarter, 30}, {-quarter, 30}, {Quaternion(0, 0, 0, 1), -150}, {Quaternion(0, 0, 0, -1), 200}, {quarter, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyDegrees);
        GameObject* box = MakeBox("Box", {0, 0}, {2, 1}, RigidbodyType2D::Kinematic);
        box->transform().SetRotation(c.start);
        StepPhysics(1);
        Body(box).SetRotation(c.bodyDegrees);
        StepPhysics(1);
        const Quaternion turned = box->transform().rotation();
        const float half = c.bodyDegrees * Mathf::Deg2Rad * 0.5f;
        // The sign of the starting w decides, or that of z when w is zero. For start (0, 0, 0, -1)
        // and 200 degrees the half angle is 100, so w must be -cos 100 = 0.174 and z -sin 100 =
        // -0.985.
        const float sign = c.start.w > 0.f || (c.start.w == 0.f && c.start.z > 0.f) ? 1.f : -1.f;
        EXPECT_NEAR(turned.w, sign * std::cos(half), 1e-5f);
        EXPECT_NEAR(turned.z, sign * std::sin(half), 1e-5f);
        // Compared exactly: a plain turn about z must not let even rounding noise into x and y.
        EXPECT_EQ(turned.x, 0.f);
        EXPECT_EQ(turned.y, 0.f);
        Destroy(box);
        StepFrames(1, 0.f);
    }
}

TEST_F(Rigidbody2DTest, FreezeConstraintsHoldAxesAgainstPushes) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
        {RigidbodyConstraints2D::FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.constraints));
        GameObject* box = MakeBox("Box", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
        Body(box).SetConstraints(c.constraints);
        // The push lands at the middle of the top edge. Its torque is 0 * 3 - 0.5 * 3 = -1.5, so
        // this one impulse drives both axes and the spin together.
        Body(box).AddForceAtPosition({3, 3}, {0, 0.5f}, ForceMode2D::Impulse);
        StepPhysics(10);
        // At mass 1 the impulse gives 3 units per second, so in 0.2 s a free box goes about 0.6
        // along x and, with gravity against it, about 0.4 along y. Comparing for equality checks
        // that free axes move as well as that frozen ones hold.
        EXPECT_EQ(std::fabs(box->transform().position().x) > 0.05f, c.xMoves);
        EXPECT_EQ(std::fabs(box->transform().position().y) > 0.05f, c.yMoves);
        EXPECT_EQ(std::fabs(Body(box).rotation()) > 1.f, c.turns);
        Destroy(box);
        StepFrames(1, 0.f);
    }
}

TEST_F(Rigidbody2DTest, BodyTypeSwitchesAtRunTime) {
    MakeFloor(-5.f);
    GameObject* ball = MakeBall("Ball", {0, 0});
    StepPhysics(10);
    // The fall has to be stopped by hand first, because a kinematic body keeps moving at whatever
    // velocity it has.
    Body(ball).SetVelocity({0, 0});
    Body(ball).SetBodyType(RigidbodyType2D::Kinematic);
    const float heldAt = ball->transform().position().y;
    StepPhysics(20);
    EXPECT_FLOAT_EQ(ball->transform().position().y, heldAt);
    Body(ball).SetBodyType(RigidbodyType2D::Static);
    // A static body must not move even when given a velocity, so x has to stay at 0.
    Body(ball).SetVelocity({3, 0});
    StepPhysics(5);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 0.f);
    Body(ball).SetBodyType(RigidbodyType2D::Dynamic);
    // Two seconds are enough for the fall of a little over 4 units, which takes about 0.9 s, and
    // for coming to rest at -5 + 0.5 = -4.5.
    StepPhysics(100);
    EXPECT_NEAR(ball->transform().position().y, -4.5f, 0.02f);
    // The mass must come through all three type changes unaltered.
    EXPECT_FLOAT_EQ(Body(ball).mass(), 1.f);
}

TEST_F(Rigidbody2DTest, ADynamicBodyIsNotCarriedByItsMovingParentButAKinematicOneIs) {
    GameObject* carrier = Make("Carrier");
    GameObject* dynamicChild = MakeBall("Dynamic", {0, 0});
    GameObject* kinematicChild = MakeBall("Kinematic", {3, 0}, 0.5f, RigidbodyType2D::Kinematic);
    Body(dynamicChild).SetGravityScale(0);
    dynamicChild->transform().SetParent(&carrier->transform());
    kinematicChild->transform().SetParent(&carrier->transform());
    StepPhysics(1);
    for (int i = 1; i <= 10; ++i) {
        // The carrier goes 0.1 further each frame, 1 in all. The kinematic child rides along from
        // 3 to 4, while the dynamic one keeps its world position and so ends up at -1 relative to
        // its parent.
        carrier->transform().SetPosition({0.1f * float(i), 0, 0});
        StepPhysics(1);
    }
    EXPECT_NEAR(dynamicChild->transform().position().x, 0.f, 1e-4f);
    EXPECT_NEAR(Body(dynamicChild).position().x, 0.f, 1e-4f);
    EXPECT_NEAR(kinematicChild->transform().position().x, 4.f, 1e-4f);
    EXPECT_NEAR(Body(kinematicChild).position().x, 4.f, 1e-4f);
}

TEST_F(Rigidbody2DTest, ABodyThatIsNotSimulatedNeitherFallsNorIsFound) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    Body(ball).SetSimulated(false);
    StepPhysics(20);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 0.f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Body(ball).SetSimulated(true);
    // Found again as soon as simulation is switched on, before any step has run.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &Shape(ball));
    StepPhysics(20);
    // 0.4 s of falling covers about 0.78 units.
    EXPECT_LT(ball->transform().position().y, -0.5f);
}

TEST_F(Rigidbody2DTest, AnInactiveBodyKeepsStillAndComesBackWhereItsObjectWasPut) {
    GameObject* ball = MakeBall("Ball", {0, 0});
    StepPhysics(5);
    ball->SetActive(false);
    // Read after the object was switched off: an inactive body still reports the speed it had
    // gained in five steps of falling.
    const Vector2 velocity = Body(ball).velocity();
    StepPhysics(20);
    EXPECT_EQ(Physics2D::OverlapPoint(ball->transform().position2D()), nullptr);
    ball->transform().SetPosition({7, 7, 0});
    ball->SetActive(true);
    // Switching the object on must bring the body to the transform's new place without waiting for
    // a step, and with the velocity it had before.
    EXPECT_FLOAT_EQ(Body(ball).position().x, 7.f);
    EXPECT_FLOAT_EQ(Body(ball).velocity().y, velocity.y);
}
