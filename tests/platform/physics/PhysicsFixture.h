/*
 * Builds small 2D scenes from game objects, moves them on by whole fixed steps and lets a test
 * read back what happened. Set-up runs the base fixture first and then installs the physics
 * system, so a test can create bodies straight away. The box and ball helpers position the object,
 * then add a body if a type is given, then the collider, and hand back the object for further
 * tuning. A callback recorder added to such an object collects its collision and trigger callbacks
 * while the steps run, to be counted or looked up afterwards.
 */
#pragma once
// A headless physics scene for tests: one fixed step per frame, helpers for bodies and a callback recorder.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// Writes down every physics callback its object receives, in order.
class CallbackLog : public Component {
public:
    // The collision is filled in for collision callbacks; trigger entries hold a
    // default-constructed one, so its fields mean nothing there.
    struct Entry {
        std::string what;
        std::string other;
        int frame;
        Collision2D collision;
    };
    std::vector<Entry> entries;

    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : entries) n += e.what == what;
        return n;
    }
    int Count(const std::string& what, const std::string& other) const {
        int n = 0;
        for (const auto& e : entries) n += e.what == what && e.other == other;
        return n;
    }
    // Searches from the newest entry back and gives null when there is none. The pointer leads
    // into entries, so a later callback that grows the vector can leave it dangling.
    const Entry* Last(const std::string& what) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", other); }

private:
    void Add(const std::string& what, const Collision2D& c) {
        entries.push_back({what, c.gameObject->name, Time::frameCount(), c});
    }
    void Add(const std::string& what, Collider2D& other) {
        entries.push_back({what, other.gameObject().name, Time::frameCount(), {}});
    }
};

class PhysicsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Physics2D::Install();
    }

    // One frame per fixed step.
    void StepPhysics(int steps) { StepFrames(steps, Time::fixedDeltaTime()); }

    static void Place(GameObject* object, Vector2 position) {
        object->transform().SetPosition({position.x, position.y, 0});
    }
    GameObject* MakeBox(const std::string& name, Vector2 position, Vector2 size,
                        std::optional<RigidbodyType2D> body = std::nullopt) {
        GameObject* object = Make(name);
        Place(object, position);
        if (body) object->AddComponent<Rigidbody2D>()->SetBodyType(*body);
        object->AddComponent<BoxCollider2D>()->SetSize(size);
        return object;
    }
    // Unlike a box, a ball is dynamic by default; pass std::nullopt for one with a collider alone.
    GameObject* MakeBall(const std::string& name, Vector2 position, float radius = 0.5f,
                         std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic) {
        GameObject* object = Make(name);
        Place(object, position);
        if (body) object->AddComponent<Rigidbody2D>()->SetBodyType(*body);
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return object;
    }
    // A wide static floor whose top is at y = top.
    GameObject* MakeFloor(float top = 0.f, const std::string& name = "Floor") {
        // The box is 1 high, so its centre lies half a unit below the top: top = -5 gives a centre
        // at -5.5.
        return MakeBox(name, {0, top - 0.5f}, {40, 1});
    }
    // Precondition for both: the object has the component, as the result is dereferenced directly.
    // A box made without a body type has a Shape but no Body.
    static Rigidbody2D& Body(GameObject* object) { return *object->GetComponent<Rigidbody2D>(); }
    static Collider2D& Shape(GameObject* object) { return *object->GetComponent<Collider2D>(); }
};

}  // namespace physics_test
