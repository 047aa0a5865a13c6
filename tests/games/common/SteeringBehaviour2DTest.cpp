// The steering behaviours on a real body: the force budget of the combined list (cut at the entry that
// does not fit, avoidance weighted 3), seek, flee, arrive, the obstacle filter and the step's speed cap
// and heading.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/SteeringBehaviour2D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vector2;

class SteeringBehaviour2DTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics2D::Install();
        engine::Physics2D::gravity = {0, 0};
    }
    void TearDown() override {
        engine::Physics2D::ResetSettings();
        EngineFixture::TearDown();
    }
    // A round vehicle of radius 0.3 at p, moving at v.
    GameObject& Vehiculo(Vector2 p, Vector2 v = {0, 0}) {
        GameObject* go = Make("Vehiculo");
        go->transform().SetPosition({p.x, p.y, 0});
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        StepFrames(1);
        rb->SetVelocity(v);
        return *go;
    }
    // A solid box with a tag, its near face at x.
    GameObject& Muro(float x, const char* tag, float y = 0) {
        GameObject* go = Make("Muro");
        go->tag = tag;
        go->transform().SetPosition({x + 0.5f, y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        return *go;
    }
};

TEST_F(SteeringBehaviour2DTest, AnEmptyListPushesNothingButTheStepStillCapsTheSpeedAndTurnsTheBody) {
    struct Caso {
        Vector2 velocidad;
        float giro;
    };
    for (const Caso c : {Caso{{0, -1}, -90}, Caso{{-1, 0}, 180}, Caso{{0, 40}, 90}, Caso{{3, 3}, 45}}) {
        GameObject& go = Vehiculo({0, 0}, c.velocidad);
        SteeringBehaviour2D s(go);
        s.maxVelocity = 5;
        EXPECT_EQ(Vec2::Magnitude(s.CalculateCombined()), 0.f);
        s.UpdateCombined();
        auto* rb = go.GetComponent<engine::Rigidbody2D>();
        // The same heading (180 and -180 alike).
        EXPECT_NEAR(engine::Mathf::DeltaAngle(rb->rotation(), c.giro), 0.f, 1e-3f);
        EXPECT_LE(Vec2::Magnitude(rb->velocity()), 5.f + 1e-4f);
        engine::Destroy(&go);
        StepFrames(1);
    }
}

TEST_F(SteeringBehaviour2DTest, SeekFleeAndArriveAimTheirDesiredVelocity) {
    GameObject& go = Vehiculo({0, 0}, {1, 0});
    SteeringBehaviour2D s(go);
    s.maxVelocity = 6;
    // Seek: full speed toward the target less the velocity.
    const Vector2 seek = s.Seek({0, 10});
    EXPECT_NEAR(seek.x, -1, 1e-4f);
    EXPECT_NEAR(seek.y, 6, 1e-4f);
    // Flee acts only within 2 of the target.
    EXPECT_EQ(Vec2::Magnitude(s.Flee({2.01f, 0})), 0.f);
    const Vector2 flee = s.Flee({2, 0});
    EXPECT_NEAR(flee.x, -7, 1e-4f);
    EXPECT_NEAR(flee.y, 0, 1e-4f);
    // Arrive: nothing on the target; far away the desired speed is capped at maxVelocity.
    engine::Rigidbody2D* rb = go.GetComponent<engine::Rigidbody2D>();
    rb->SetVelocity({0, 0});
    EXPECT_EQ(Vec2::Magnitude(s.Arrive({0, 0}, SteeringBehaviour2D::Deceleration::fast)), 0.f);
    EXPECT_NEAR(Vec2::Magnitude(s.Arrive({100, 0}, SteeringBehaviour2D::Deceleration::slow)), 6.f, 1e-4f);
    // Near it the speed is distance / deceleration x 20.3.
    EXPECT_NEAR(s.Arrive({0.1f, 0}, SteeringBehaviour2D::Deceleration::normal).x, 0.1f / 2 * 20.3f, 1e-4f);
}

TEST_F(SteeringBehaviour2DTest, TheSumTakesEntriesInOrderAndCutsTheFirstThatDoesNotFit) {
    GameObject& go = Vehiculo({0, 0});
    SteeringBehaviour2D s(go);
    s.maxVelocity = 3;
    s.maxForce = 10;
    // With nothing to avoid, a seek shorter than the budget is added whole.
    s.EvitarObstaculosOn(1);
    s.SeekOn({0, 5});
    Vector2 f = s.CalculateCombined();
    EXPECT_NEAR(f.x, 0, 1e-4f);
    EXPECT_NEAR(f.y, 3, 1e-4f);
    // Three seeks: three entries all aimed at the last target, their sum cut at the budget.
    s.SeekOn({5, 0});
    s.SeekOn({-5, 0});
    ASSERT_EQ(s.listaCombined.size(), 4u);
    EXPECT_EQ(s.listaCombined[3], TipoMovimiento::seek);
    f = s.CalculateCombined();
    EXPECT_NEAR(f.x, -9, 1e-4f);
    EXPECT_NEAR(f.y, 0, 1e-4f);
    s.SeekOn({-5, 0});
    f = s.CalculateCombined();
    EXPECT_NEAR(f.x, -10, 1e-4f);
    // A hide entry neither adds a force nor ends the sum.
    SteeringBehaviour2D t(go);
    t.maxVelocity = 3;
    t.listaCombined = {TipoMovimiento::hide, TipoMovimiento::seek};
    t.seek_PosicionObjetivo = {0, -5};
    EXPECT_NEAR(t.CalculateCombined().y, -3, 1e-4f);
}

TEST_F(SteeringBehaviour2DTest, AvoidanceCountsOnlyTaggedHitsWeighsThreeAndCanSpendTheWholeBudget) {
    GameObject& go = Vehiculo({0, 0}, {2, 0});
    Muro(0.8f, "Otro");
    StepFrames(1);
    SteeringBehaviour2D s(go, {"G013_Vehiculo", ""});
    s.maxVelocity = 6;
    s.maxForce = 4;
    s.EvitarObstaculosOn(1);
    s.SeekOn({10, 0});
    // The wall ahead has another tag: no avoidance, the seek takes the budget.
    EXPECT_EQ(Vec2::Magnitude(s.EvitarObstaculos()), 0.f);
    EXPECT_NEAR(s.CalculateCombined().x, 4, 1e-4f);

    Muro(0.8f, "G013_Vehiculo", 0);
    StepFrames(1);
    go.GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 0});
    const Vector2 evitar = s.EvitarObstaculos();
    // Pushed back from the contact point, x by (d + maxVelocity / 1.5) with d = 1 + |v| / maxVelocity.
    const float d = 1.f + 2.f / 6.f;
    EXPECT_NEAR(evitar.x, -0.3f * (d + 4.f), 0.02f);
    // Tripled it passes the budget: the whole budget goes to it and the seek after it is not added.
    const Vector2 f = s.CalculateCombined();
    EXPECT_NEAR(Vec2::Magnitude(f), 4, 1e-4f);
    EXPECT_LT(f.x, -3.9f);

    // With no tag every hit counts, and a message is logged for each when asked.
    SteeringBehaviour2D todos(go, {"", "ENTRO"});
    todos.maxVelocity = 6;
    EXPECT_LT(todos.EvitarObstaculos().x, 0.f);
    EXPECT_TRUE(log.Contains("ENTRO"));
}

}  // namespace
}  // namespace Comun
