// Contact and trigger callbacks: enter, stay and exit for every pair with a body (kinematic and moved static
// ones included), what a collision reports, where it is sent, and handlers that change the world.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::CallbackLog;
using physics_test::PhysicsFixture;

namespace {
using ContactTrackerTest = PhysicsFixture;

// The frames start at -1, meaning that no such event was seen. If an event repeats, its frame is
// that of the last one.
struct Sequence {
    int enter = 0, stay = 0, exit = 0;
    int enterFrame = -1, exitFrame = -1;
};
// Folds a log into counts without looking at the other object's name, so it suits logs in which a
// single pair reports triggers. Collision entries are passed over.
Sequence TriggerSequence(const CallbackLog& log) {
    Sequence s;
    for (const auto& e : log.entries) {
        if (e.what == "TriggerEnter") {
            ++s.enter;
            s.enterFrame = e.frame;
        } else if (e.what == "TriggerStay") {
            ++s.stay;
        } else if (e.what == "TriggerExit") {
            ++s.exit;
            s.exitFrame = e.frame;
        }
    }
    return s;
}
}  // namespace

// Box2D makes contacts only where at least one body is dynamic. None is in these cases, so the
// events have to come from the engine's own pass over such pairs.
TEST_F(ContactTrackerTest, TriggersReportEnterStayExitBetweenBodiesBox2DNeverPairs) {
    enum class Mover { KinematicVelocity, KinematicMovePosition, StaticByTransform };
    struct Case {
        const char* name;
        Mover mover;
        RigidbodyType2D standing;
    };
    const Case cases[] = {
        {"kinematic through kinematic", Mover::KinematicVelocity, RigidbodyType2D::Kinematic},
        {"kinematic moved by MovePosition through kinematic", Mover::KinematicMovePosition, RigidbodyType2D::Kinematic},
        {"static collider moved by its transform through kinematic", Mover::StaticByTransform,
         RigidbodyType2D::Kinematic},
        {"kinematic through a static body", Mover::KinematicVelocity, RigidbodyType2D::Static},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mover driven by its transform gets no Rigidbody2D at all, so in that case the
        // standing object supplies the pair's body.
        const bool moverHasBody = c.mover != Mover::StaticByTransform;
        GameObject* mover = MakeBox("Mover", {-3, 0}, {1, 1},
                                    moverHasBody ? std::optional(RigidbodyType2D::Kinematic) : std::nullopt);
        Shape(mover).SetIsTrigger(true);
        GameObject* standing = MakeBox("Standing", {0, 0}, {1, 1}, c.standing);
        auto* moverLog = mover->AddComponent<CallbackLog>();
        auto* standingLog = standing->AddComponent<CallbackLog>();
        if (c.mover == Mover::KinematicVelocity) Body(mover).SetVelocity({5, 0});  // 0.1 per step
        // Steps run one at a time because two of the movers need a new position before each. All
        // three follow the same path, from x = -3 to x = 3.
        for (int step = 1; step <= 60; ++step) {
            const float x = -3.f + 0.1f * float(step);
            if (c.mover == Mover::KinematicMovePosition) Body(mover).MovePosition({x, 0});
            if (c.mover == Mover::StaticByTransform) mover->transform().SetPosition({x, 0, 0});
            StepPhysics(1);
        }
        // Overlapping while the mover's centre is within 1 of the other's (x in [-1, 1]): about 20 steps.
        for (const CallbackLog* log : {moverLog, standingLog}) {
            const Sequence s = TriggerSequence(*log);
            EXPECT_EQ(s.enter, 1);
            EXPECT_EQ(s.exit, 1);
            // The first overlapping step gives the enter and the others a stay, so about 20 steps
            // make 19 stays. The tolerance covers steps where the boxes just meet at an edge.
            EXPECT_NEAR(s.stay, 19, 2);
            EXPECT_NEAR(s.exitFrame - s.enterFrame, 20, 2);
        }
        EXPECT_EQ(moverLog->Count("TriggerEnter", "Standing"), 1);
        EXPECT_EQ(standingLog->Count("TriggerEnter", "Mover"), 1);
        Destroy(mover);
        Destroy(standing);
        // Both objects must be gone before the next case builds its own pair in the same places.
        StepFrames(1, 0.f);
    }
}

TEST_F(ContactTrackerTest, AKinematicBodyReportsCollisionsWithStaticOnes) {
    GameObject* wall = MakeBox("Wall", {2, 0}, {1, 4});
    GameObject* ram = MakeBox("Ram", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    auto* ramLog = ram->AddComponent<CallbackLog>();
    auto* wallLog = wall->AddComponent<CallbackLog>();
    Body(ram).SetVelocity({2, 0});
    // The ram's front is at 0.5 and the wall's face at 1.5. At 0.04 per step they meet after 25
    // steps, which leaves a few for stays. Being kinematic, the ram is not stopped and moves on
    // into the wall.
    StepPhysics(30);
    EXPECT_EQ(ramLog->Count("CollisionEnter", "Wall"), 1);
    EXPECT_EQ(wallLog->Count("CollisionEnter", "Ram"), 1);
    EXPECT_GT(ramLog->Count("CollisionStay"), 0);
    const auto* enter = ramLog->Last("CollisionEnter");
    // Last can come back null when nothing was logged, so this is checked before the entry is
    // used.
    ASSERT_NE(enter, nullptr);
    ASSERT_GT(enter->collision.contactCount(), 0);
    // The normal points from the wall back at the ram.
    EXPECT_NEAR(enter->collision.GetContact(0).normal.x, -1.f, 1e-4f);
    // The field rigidbody is that of the other object, and the wall has none. The receiver's own
    // body is in otherRigidbody.
    EXPECT_EQ(enter->collision.rigidbody, nullptr);
    EXPECT_EQ(enter->collision.otherRigidbody, &Body(ram));
}

TEST_F(ContactTrackerTest, ABallLandingReportsWhoHitWhatFromWhichSideAndHowHard) {
    GameObject* floor = MakeFloor();
    // The ball's resting height is 0.51, so it falls exactly 2 units, and sqrt(2 x 9.81 x 2) is
    // about 6.3. The landing comes after some 32 steps, well within the 60.
    GameObject* ball = MakeBall("Ball", {0, 2.51f});
    auto* ballLog = ball->AddComponent<CallbackLog>();
    auto* floorLog = floor->AddComponent<CallbackLog>();
    StepPhysics(60);
    ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
    // A collision is told from the receiver's side: collider, gameObject and transform are the
    // other party's, otherCollider is its own. This reference and the one below point into the
    // logs and are read before further steps add entries.
    const Collision2D& hit = ballLog->Last("CollisionEnter")->collision;
    EXPECT_EQ(hit.collider, &Shape(floor));
    EXPECT_EQ(hit.otherCollider, &Shape(ball));
    EXPECT_EQ(hit.gameObject, floor);
    EXPECT_EQ(hit.transform, &floor->transform());
    ASSERT_EQ(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-4f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.f, 0.02f);
    // Falling 2 m gives about 6.3 m/s; the floor sees the ball come at it from above.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.3f, 0.3f);
    // The floor's report mirrors the ball's. Relative velocity is the other's minus the receiver's
    // own: 0 - (-6.3) = 6.3 for the ball and -6.3 - 0 for the floor.
    const Collision2D& seen = floorLog->Last("CollisionEnter")->collision;
    EXPECT_EQ(seen.rigidbody, &Body(ball));
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1.f, 1e-4f);
    EXPECT_NEAR(seen.relativeVelocity.y, -6.3f, 0.3f);
    // Resting, the contact stays every step (asleep or not).
    const int stays = ballLog->Count("CollisionStay");
    StepPhysics(100);
    // Exactly one stay per step: a missing one would mean that the pair was lost, a surplus one
    // that it was reported twice.
    EXPECT_EQ(ballLog->Count("CollisionStay"), stays + 100);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 0);
}

TEST_F(ContactTrackerTest, ACollisionOfAChildColliderGoesToItsObjectAndToItsBodysObject) {
    MakeFloor();
    GameObject* player = MakeBall("Player", {0, 1.6f});
    auto* playerLog = player->AddComponent<CallbackLog>();
    GameObject* feet = Make("Feet", &player->transform());
    // The feet have a collider but no body, so they belong to the player's. They reach from 0.7 to
    // 0.5 below its centre, and when the ball rests at 0.51 they still dip into the floor.
    feet->transform().SetLocalPosition({0, -0.6f, 0});
    auto* feetCollider = feet->AddComponent<BoxCollider2D>();
    feetCollider->SetSize({0.4f, 0.2f});
    feetCollider->SetIsTrigger(true);
    auto* feetLog = feet->AddComponent<CallbackLog>();
    StepPhysics(60);
    EXPECT_EQ(feetLog->Count("TriggerEnter", "Floor"), 1);
    // Delivery goes from the child up to the body's object and not the other way: the ball's own
    // collision stays with the player, while the trigger of the feet is heard by both.
    EXPECT_EQ(feetLog->Count("CollisionEnter"), 0);
    EXPECT_EQ(playerLog->Count("TriggerEnter", "Floor"), 1);
    EXPECT_EQ(playerLog->Count("CollisionEnter", "Floor"), 1);
}

TEST_F(ContactTrackerTest, AColliderTurnedIntoATriggerWhileTouchingEndsTheCollisionAndEntersTheTrigger) {
    struct Case {
        const char* name;
        // An empty value makes a floor without a body, which meets a dynamic ball. Otherwise the
        // value is the body type of the floor.
        std::optional<RigidbodyType2D> standing;
    };
    // A resting ball (Box2D's pair), and a kinematic box against a kinematic one (our own pass's pair).
    const Case cases[] = {{"ball on a floor", std::nullopt}, {"kinematic on kinematic", RigidbodyType2D::Kinematic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = MakeBox("Floor", {0, -0.5f}, {4, 1}, c.standing);
        // The kinematic rider is placed flush, its underside at 0.5 - 0.5 = 0 on the floor's top,
        // and that counts as touching. Nothing would pull it down if it were placed higher.
        GameObject* rider = c.standing ? MakeBox("Rider", {0, 0.5f}, {1, 1}, RigidbodyType2D::Kinematic)
                                       : MakeBall("Rider", {0, 0.51f});
        auto* log = rider->AddComponent<CallbackLog>();
        StepPhysics(5);
        ASSERT_EQ(log->Count("CollisionEnter", "Floor"), 1);
        Shape(floor).SetIsTrigger(true);
        // A single step has to bring both the exit of the old kind and the enter of the new one.
        StepPhysics(1);
        EXPECT_EQ(log->Count("CollisionExit", "Floor"), 1);
        EXPECT_EQ(log->Count("TriggerEnter", "Floor"), 1);
        Destroy(floor);
        Destroy(rider);
        StepFrames(1, 0.f);
    }
}

// The zone has no body, so the pair is Box2D's while the ball is dynamic and the engine's own
// while it is kinematic. The sequence hands it over three times.
TEST_F(ContactTrackerTest, ChangingBodyTypeInsideATriggerNeitherExitsNorEntersAgain) {
    // The pair passes between Box2D (a dynamic body) and our own pass (kinematic) without a gap.
    GameObject* zone = MakeBox("Zone", {0, 0}, {4, 4});
    Shape(zone).SetIsTrigger(true);
    GameObject* ball = MakeBall("Ball", {0, 0}, 0.5f, RigidbodyType2D::Kinematic);
    auto* log = ball->AddComponent<CallbackLog>();
    StepPhysics(3);
    const RigidbodyType2D sequence[] = {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic};
    for (RigidbodyType2D type : sequence) {
        Body(ball).SetBodyType(type);
        // With no gravity the ball stays at the zone's centre while it is dynamic, so an exit
        // could come from the change of type alone.
        Body(ball).SetGravityScale(0);
        StepPhysics(3);
    }
    // The enter comes from the first three steps. A gap at any of the handovers would add an exit
    // and a second enter.
    EXPECT_EQ(log->Count("TriggerEnter", "Zone"), 1);
    EXPECT_EQ(log->Count("TriggerExit", "Zone"), 0);
}

TEST_F(ContactTrackerTest, TriggersOnBodiesNeverSleepOutOfTheirStay) {
    MakeFloor();
    GameObject* zone = MakeBox("Zone", {0, 0.5f}, {3, 1}, RigidbodyType2D::Dynamic);
    Body(zone).SetGravityScale(0);
    Shape(zone).SetIsTrigger(true);
    // Nothing moves the zone, and 200 steps are four seconds, time enough for an ordinary resting
    // body to sleep.
    StepPhysics(200);
    EXPECT_TRUE(Body(zone).IsAwake());
}

namespace {
// Acts on the objects it meets, as games' collision handlers do.
class Wrecker : public Component {
public:
    enum class Act { Destroy, DisableCollider, Teleport, MakeStatic, Deactivate, Push };
    // Maps names of objects to what is done to them. Entries are tried in order and the loop does
    // not stop at a match, so a name listed twice gets both acts.
    std::vector<std::pair<std::string, Act>> plan;
    // Acts straight from the callback, while reports of the same step may still be waiting for
    // delivery. That is the situation the test is after.
    void OnCollisionEnter2D(const Collision2D& collision) override {
        for (const auto& [name, act] : plan) {
            if (name != collision.gameObject->name) continue;
            GameObject* other = collision.gameObject;
            switch (act) {
                case Act::Destroy: engine::Destroy(other); break;
                case Act::DisableCollider: collision.collider->SetEnabled(false); break;
                case Act::Teleport: other->transform().SetPosition({10, 5, 0}); break;
                // This act and Push go through collision.rigidbody, which is null for an object
                // without a body, so the plan may name only objects that have one.
                case Act::MakeStatic: collision.rigidbody->SetBodyType(RigidbodyType2D::Static); break;
                case Act::Deactivate: other->SetActive(false); break;
                case Act::Push: collision.rigidbody->AddForce({0, 20}, ForceMode2D::Impulse); break;
            }
        }
    }
};
}  // namespace

TEST_F(ContactTrackerTest, HandlersThatDestroyDisableTeleportAndRetypeLeaveTheWorldSound) {
    GameObject* floor = MakeFloor();
    auto* wrecker = floor->AddComponent<Wrecker>();
    const char* names[] = {"Destroyed", "Disabled", "Teleported", "Frozen", "Deactivated", "Pushed"};
    // Runs parallel to the names: index i picks the ball, its log and its act, so both arrays must
    // keep the same order and length.
    const Wrecker::Act acts[] = {Wrecker::Act::Destroy,    Wrecker::Act::DisableCollider, Wrecker::Act::Teleport,
                                 Wrecker::Act::MakeStatic, Wrecker::Act::Deactivate,      Wrecker::Act::Push};
    std::vector<GameObject*> balls;
    std::vector<CallbackLog*> logs;
    for (int i = 0; i < 6; ++i) {
        // The x positions run from -5 to 5 in steps of 2. Balls one unit wide do not touch there,
        // and all fall from the same height, so they reach the floor together.
        balls.push_back(MakeBall(names[i], {float(i) * 2.f - 5.f, 0.6f}));
        logs.push_back(balls.back()->AddComponent<CallbackLog>());
        wrecker->plan.push_back({names[i], acts[i]});
    }
    // The raw pointer balls[0] must not be used once the ball is destroyed. This Ref then tests
    // false, which makes the destruction visible.
    Ref<GameObject> destroyed(balls[0]);
    StepPhysics(30);
    // The floor was made first, so its handler runs first: the ball it destroys or deactivates never hears of it.
    EXPECT_FALSE(destroyed);
    // A deactivated object still exists, so its log can be read. It must be empty, since the ball
    // was off before its turn came.
    EXPECT_EQ(logs[4]->entries.size(), 0u);
    EXPECT_LT(balls[1]->transform().position().y, -0.2f);  // fell through once its collider went off
    // Switching off the collider does not silence its object: this ball still hears the enter of
    // the collision in which the floor disabled it.
    EXPECT_EQ(logs[1]->Count("CollisionEnter"), 1);
    EXPECT_NEAR(balls[2]->transform().position().x, 10.f, 1e-4f);
    EXPECT_LT(balls[2]->transform().position().y, 5.f);  // falling again from where it was put
    EXPECT_EQ(Body(balls[3]).bodyType(), RigidbodyType2D::Static);
    EXPECT_GT(balls[5]->transform().position().y, 2.f);
    // This log is the fixture's record of engine messages, not one of the callback logs above.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ContactTrackerTest, AnObjectDestroyedByAnEarlierHandlerIsNotMetAgainInTheSameDelivery) {
    // Two bullets reach the same target in one step; the first one's handler destroys it.
    struct DestroysWhatItHits : Component {
        void OnTriggerEnter2D(Collider2D& other) override { engine::Destroy(&other.gameObject()); }
    };
    Ref<GameObject> target(MakeBox("Target", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic));
    GameObject* bullets[2];
    CallbackLog* logs[2];
    for (int i = 0; i < 2; ++i) {
        // The bullets fly at y = -0.15 and 0.15. With a radius of 0.1 they keep clear of each
        // other, otherwise they would destroy one another.
        bullets[i] = MakeBall("Bullet" + std::to_string(i), {-1.5f, 0.3f * float(i) - 0.15f}, 0.1f,
                              RigidbodyType2D::Kinematic);
        Shape(bullets[i]).SetIsTrigger(true);
        bullets[i]->AddComponent<DestroysWhatItHits>();
        logs[i] = bullets[i]->AddComponent<CallbackLog>();
        // At 20 units/s a bullet moves 0.4 per step. Its front goes from -1.4 to -1.0, -0.6 and
        // -0.2, so both pass the target's face at -0.5 in the third step.
        Body(bullets[i]).SetVelocity({20, 0});
    }
    StepPhysics(3);
    EXPECT_FALSE(target);
    // The sum is checked because either bullet may come first. The other must not be told of a
    // target that is already destroyed.
    EXPECT_EQ(logs[0]->Count("TriggerEnter", "Target") + logs[1]->Count("TriggerEnter", "Target"), 1);
}

TEST_F(ContactTrackerTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    struct Thrower : Component {
        void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
    };
    MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 0.6f});
    // The thrower is added before the log, so that the log is the component left waiting when the
    // exception is thrown.
    ball->AddComponent<Thrower>();
    auto* after = ball->AddComponent<CallbackLog>();
    StepPhysics(10);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(after->Count("CollisionEnter"), 1);
}

TEST_F(ContactTrackerTest, LayersTheMatrixKeepsApartNeitherCollideNorTrigger) {
    const int floorLayer = 8, ghostLayer = 9;
    GameObject* floor = MakeFloor();
    floor->layer = floorLayer;
    GameObject* solid = MakeBall("Solid", {-2, 0.6f});
    GameObject* ghost = MakeBall("Ghost", {2, 0.6f});
    ghost->layer = ghostLayer;
    // The zone covers y from -4 to -2 right below the ghost and shares the floor's layer, so the
    // ghost falls through it and must cause no event.
    GameObject* zone = MakeBox("Zone", {2, -3}, {2, 2}, RigidbodyType2D::Kinematic);
    zone->layer = floorLayer;
    Shape(zone).SetIsTrigger(true);
    auto* ghostLog = ghost->AddComponent<CallbackLog>();
    StepPhysics(10);
    // The pair has to be touching before the layers are parted, so that the exit checked below has
    // a contact to end.
    EXPECT_TRUE(Shape(ghost).IsTouching(Shape(floor)));

    Physics2D::IgnoreLayerCollision(floorLayer, ghostLayer);
    // The layers are asked for in the opposite order from the call above, because ignoring works
    // both ways.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ghostLayer, floorLayer));
    EXPECT_FALSE(Physics2D::GetLayerCollisionMask(ghostLayer) & (1 << floorLayer));
    StepPhysics(60);
    EXPECT_EQ(ghostLog->Count("CollisionExit", "Floor"), 1);
    EXPECT_EQ(ghostLog->Count("TriggerEnter"), 0);  // fell through the zone without a word
    // 60 steps of free fall cover about 7.2 units, from 0.51 to roughly -6.7, which is below the
    // zone as well.
    EXPECT_LT(ghost->transform().position().y, -5.f);
    // The other ball is on layer 0, which the floor still meets, so it stays where it was.
    EXPECT_NEAR(solid->transform().position().y, 0.51f, 0.02f);
    // Queries go by their own mask, not by the matrix.
    EXPECT_EQ(Physics2D::Raycast({2, 5}, {0, -1}, 10, 1 << floorLayer).collider, &Shape(floor));
}

TEST_F(ContactTrackerTest, EventsArriveInTheSameOrderOnEveryRun) {
    // Builds the same scene from a full reset and returns the events as strings, which outlive the
    // objects when the next run resets the engine.
    auto run = [this]() {
        Engine::Reset();
        SceneManager::LoadSceneNow("Test");
        GameObject* floor = MakeFloor();
        auto* floorLog = floor->AddComponent<CallbackLog>();
        // The start heights repeat as 1, 1.3 and 1.6, so several balls are due to land together
        // and the order within a step is put to the test.
        for (int i = 0; i < 8; ++i) MakeBall("Ball" + std::to_string(i), {float(i) - 4.f, 1.f + 0.3f * float(i % 3)});
        StepPhysics(40);
        std::vector<std::string> order;
        for (const auto& e : floorLog->entries)
            if (e.what != "CollisionStay") order.push_back(e.what + ":" + e.other);
        return order;
    };
    const auto first = run();
    // Eight entries are one enter for each ball and no exit.
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(run(), first);
}

namespace {
// Reshapes the floor it lands on, so Box2D drops the contact the enter report came from.
class Reshaper : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The height stays 1, so the floor's top does not move and a point found afterwards still
        // lies at y = 0.
        if (auto* box = dynamic_cast<BoxCollider2D*>(c.collider)) box->SetSize({30, 1});
    }
};
// Asks for the points only after the component before it changed the world.
class PointReader : public Component {
public:
    // Stays at -1 until the hook has run, which sets a missing call apart from a collision with no
    // points.
    int count = -1;
    ContactPoint2D first;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The points are asked for here, inside the hook, so they are worked out after whatever
        // earlier components did.
        count = c.contactCount();
        first = c.GetContact(0);
    }
};
// Overrides one hook only: the others are never sent its way.
class EnterOnly : public Component {
public:
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};
}  // namespace

TEST_F(ContactTrackerTest, PointsAskedForLateComeFromTheShapesAsTheyStandNow) {
    GameObject* floor = MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 2.51f});
    // The order of these two calls matters: the reshaper must run first, so that the contact is
    // gone when the reader asks for its points.
    ball->AddComponent<Reshaper>();
    auto* reader = ball->AddComponent<PointReader>();
    StepPhysics(60);
    ASSERT_EQ(reader->count, 1);
    EXPECT_EQ(reader->first.collider, &Shape(floor));
    EXPECT_NEAR(reader->first.normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(reader->first.point.y, 0.f, 0.05f);
}

TEST_F(ContactTrackerTest, OnlyTheHooksAClassOverridesAreCalledAndStayIsSkippedWithoutThem) {
    GameObject* floor = MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 2.51f});
    auto* ballEnters = ball->AddComponent<EnterOnly>();
    auto* floorLog = floor->AddComponent<CallbackLog>();
    StepPhysics(60);
    EXPECT_EQ(ballEnters->enters, 1);
    // The floor's log overrides stay: it hears every step while the ball rests, the ball's component nothing more.
    const int stays = floorLog->Count("CollisionStay");
    StepPhysics(10);
    // The stay hook on the floor is enough to have stays sent for the pair, although the ball
    // overrides none.
    EXPECT_EQ(floorLog->Count("CollisionStay"), stays + 10);
    EXPECT_EQ(ballEnters->enters, 1);
    // With no stay hook left on either side the pair is still followed: lifted and dropped, the ball hears a new enter.
    Destroy(floorLog);
    StepPhysics(2);
    // Lifting the ball ends the contact. No component is left that hears the exit, so the enter
    // count alone can show that it was noted.
    Place(ball, {0, 5});
    StepPhysics(2);
    EXPECT_EQ(ballEnters->enters, 1);
    // The drop from 5 to 0.51 takes about 48 steps, so 60 are enough for the landing.
    StepPhysics(60);
    EXPECT_EQ(ballEnters->enters, 2);
}
