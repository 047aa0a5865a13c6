// One fixed physics step of a crowded scene (1,000 dynamic circles in a closed box, 200 kinematic triggers
// moving through them) through our layer, against the same world driven through b2World directly; then the
// same with a listener on every body: our component with every contact hook, and on the raw side the same
// deliveries by hand (each body told of every contact's begin and end through Box2D's listener, and of
// every touching contact after each step). Prints the ratios at the end; the goal with listeners is at
// most 1.25, run with repetitions and random interleaving:
//   physics_step --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr int kCircles = 1000;
constexpr int kTriggers = 200;
constexpr float kHalfWidth = 20.f;
constexpr float kRadius = 0.3f;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 300;
// Both worlds time the same stretch of the simulation (steps 300..1800), so they do the same work.
constexpr int kTimedSteps = 1500;

struct Layout {
    std::vector<b2Vec2> circles;
    std::vector<b2Vec2> triggers;
    std::vector<b2Vec2> velocities;
};

Layout MakeLayout() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    Layout layout;
    const float spread = kHalfWidth - 1.f;
    for (int i = 0; i < kCircles; ++i) layout.circles.push_back({unit(rng) * spread, kHalfWidth + unit(rng) * spread});
    for (int i = 0; i < kTriggers; ++i) {
        layout.triggers.push_back({unit(rng) * spread, kHalfWidth + unit(rng) * spread});
        layout.velocities.push_back({unit(rng) * 3.f, unit(rng) * 3.f});
    }
    return layout;
}

// Walls of the closed box: centre and half size.
struct Wall {
    b2Vec2 centre, half;
};
const Wall kWalls[4] = {{{0, -0.5f}, {kHalfWidth, 0.5f}},
                        {{0, 2 * kHalfWidth + 0.5f}, {kHalfWidth, 0.5f}},
                        {{-kHalfWidth - 0.5f, kHalfWidth}, {0.5f, kHalfWidth}},
                        {{kHalfWidth + 0.5f, kHalfWidth}, {0.5f, kHalfWidth}}};

// Turns a trigger back when it reaches a wall.
bool Bounce(b2Vec2 p, b2Vec2& v) {
    const float margin = 1.f;
    const bool turnX = (p.x < -kHalfWidth + margin && v.x < 0) || (p.x > kHalfWidth - margin && v.x > 0);
    const bool turnY = (p.y < margin && v.y < 0) || (p.y > 2 * kHalfWidth - margin && v.y > 0);
    if (turnX) v.x = -v.x;
    if (turnY) v.y = -v.y;
    return turnX || turnY;
}

// What a body listening to its contacts is told, as our component counts it: each call, and whether the
// other body was there.
struct BodyListener {
    long calls = 0;
    long others = 0;
    void Tell(const b2Body* other) {
        ++calls;
        others += other != nullptr;
    }
};

BodyListener* ListenerOf(b2Body* body) { return reinterpret_cast<BodyListener*>(body->GetUserData().pointer); }

// Tells both bodies of a contact about it, each with the other.
void TellBoth(b2Contact* contact) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    if (BodyListener* listener = ListenerOf(a)) listener->Tell(b);
    if (BodyListener* listener = ListenerOf(b)) listener->Tell(a);
}

// Box2D's own contact listener passing begins and ends on to the bodies.
class DeliveringListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { TellBoth(contact); }
    void EndContact(b2Contact* contact) override { TellBoth(contact); }
};

class RawWorld {
public:
    RawWorld(const Layout& layout, bool listen) : world_({0, -9.81f}), listen_(listen) {
        if (listen) world_.SetContactListener(&listener_);
        // Every circle and trigger listens, as every one of ours has the counting component.
        listeners_.resize(layout.circles.size() + layout.triggers.size());
        size_t nextListener = 0;
        for (const Wall& wall : kWalls) {
            b2BodyDef def;
            def.position = wall.centre;
            b2PolygonShape box;
            box.SetAsBox(wall.half.x, wall.half.y);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.friction = 0.4f;
            world_.CreateBody(&def)->CreateFixture(&fixture);
        }
        b2CircleShape circle;
        circle.m_radius = kRadius;
        for (b2Vec2 p : layout.circles) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = p;
            def.angularDamping = 0.05f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.friction = 0.4f;
            fixture.density = 1.f / (b2_pi * kRadius * kRadius);  // mass 1, as our bodies default to
            if (listen) def.userData.pointer = reinterpret_cast<uintptr_t>(&listeners_[nextListener++]);
            world_.CreateBody(&def)->CreateFixture(&fixture);
        }
        b2PolygonShape square;
        square.SetAsBox(0.5f, 0.5f);
        for (size_t i = 0; i < layout.triggers.size(); ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position = layout.triggers[i];
            def.linearVelocity = layout.velocities[i];
            def.allowSleep = false;
            if (listen) def.userData.pointer = reinterpret_cast<uintptr_t>(&listeners_[nextListener++]);
            b2FixtureDef fixture;
            fixture.shape = &square;
            fixture.isSensor = true;
            b2Body* body = world_.CreateBody(&def);
            body->CreateFixture(&fixture);
            triggers_.push_back(body);
        }
    }
    void Step() {
        world_.Step(kStep, 8, 3);
        // The stay calls: every contact still touching after the step.
        if (listen_)
            for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
                if (contact->IsTouching()) TellBoth(contact);
        for (b2Body* body : triggers_) {
            b2Vec2 v = body->GetLinearVelocity();
            if (Bounce(body->GetPosition(), v)) body->SetLinearVelocity(v);
        }
    }
    long calls() const {
        long total = 0;
        for (const BodyListener& listener : listeners_) total += listener.calls;
        return total;
    }

private:
    DeliveringListener listener_;
    b2World world_;
    bool listen_;
    std::vector<BodyListener> listeners_;
    std::vector<b2Body*> triggers_;
};

// A game's component listening to every contact and trigger of its object.
class ContactCounter : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Count(c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Count(c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Count(c); }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++calls; }
    long calls = 0;
    long others = 0;

private:
    void Count(const engine::Collision2D& c) {
        ++calls;
        others += c.gameObject != nullptr;
    }
};

class OurScene {
public:
    OurScene(const Layout& layout, bool listen) {
        using namespace engine;
        Engine::Reset();
        Physics2D::Install();
        SceneManager::Register("PhysicsBench", [](Scene&) {});
        SceneManager::LoadSceneNow("PhysicsBench");
        for (const Wall& wall : kWalls) {
            GameObject* object = GameObject::Create("Wall");
            object->transform().SetPosition({wall.centre.x, wall.centre.y, 0});
            object->AddComponent<BoxCollider2D>()->SetSize({2 * wall.half.x, 2 * wall.half.y});
        }
        for (b2Vec2 p : layout.circles) {
            GameObject* object = GameObject::Create("Circle");
            object->transform().SetPosition({p.x, p.y, 0});
            object->AddComponent<Rigidbody2D>();
            object->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
            if (listen) object->AddComponent<ContactCounter>();
        }
        for (size_t i = 0; i < layout.triggers.size(); ++i) {
            GameObject* object = GameObject::Create("Trigger");
            object->transform().SetPosition({layout.triggers[i].x, layout.triggers[i].y, 0});
            auto* body = object->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetVelocity({layout.velocities[i].x, layout.velocities[i].y});
            auto* box = object->AddComponent<BoxCollider2D>();
            box->SetIsTrigger(true);
            if (listen) object->AddComponent<ContactCounter>();
            triggers_.push_back(body);
        }
    }
    ~OurScene() { engine::Engine::Reset(); }
    void Step() {
        engine::Engine::Tick(kStep);
        for (engine::Rigidbody2D* body : triggers_) {
            b2Vec2 v{body->velocity().x, body->velocity().y};
            if (Bounce({body->position().x, body->position().y}, v)) body->SetVelocity({v.x, v.y});
        }
    }

private:
    std::vector<engine::Rigidbody2D*> triggers_;
};

void BM_RawBox2D(benchmark::State& state) {
    RawWorld world(MakeLayout(), false);
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(kTimedSteps);

void BM_OurLayer(benchmark::State& state) {
    OurScene scene(MakeLayout(), false);
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_OurLayer)->Unit(benchmark::kMillisecond)->Iterations(kTimedSteps);

void BM_RawBox2DWithListener(benchmark::State& state) {
    RawWorld world(MakeLayout(), true);
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step();
    const long before = world.calls();
    for (auto _ : state) world.Step();
    state.counters["callbacks_per_step"] = double(world.calls() - before) / double(state.iterations());
}
BENCHMARK(BM_RawBox2DWithListener)->Unit(benchmark::kMillisecond)->Iterations(kTimedSteps);

void BM_OurLayerWithListeners(benchmark::State& state) {
    OurScene scene(MakeLayout(), true);
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    long before = 0;
    for (auto* counter : engine::Engine::FindObjectsOfType<ContactCounter>()) before += counter->calls;
    for (auto _ : state) scene.Step();
    long after = 0;
    for (auto* counter : engine::Engine::FindObjectsOfType<ContactCounter>()) after += counter->calls;
    state.counters["callbacks_per_step"] = double(after - before) / double(state.iterations());
}
BENCHMARK(BM_OurLayerWithListeners)->Unit(benchmark::kMillisecond)->Iterations(kTimedSteps);

// Console output as usual, plus the times kept to print our layer's cost relative to raw Box2D.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    // Every repetition's time per step, by benchmark.
    std::map<std::string, std::vector<double>> times;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Fastest repetition of each: the least disturbed by whatever else the machine is doing.
    auto best = [&](const char* name) {
        const auto& all = reporter.times[name];
        return all.empty() ? 0.0 : *std::min_element(all.begin(), all.end());
    };
    const double raw = best("BM_RawBox2D"), ours = best("BM_OurLayer");
    if (raw > 0 && ours > 0) std::printf("our layer / raw Box2D per fixed step: %.3f\n", ours / raw);
    const double rawListening = best("BM_RawBox2DWithListener"), oursListening = best("BM_OurLayerWithListeners");
    if (rawListening > 0 && oursListening > 0)
        std::printf("with a listener on every body, our layer / raw Box2D: %.3f (goal <= 1.25)\n",
                    oursListening / rawListening);
    benchmark::Shutdown();
    return 0;
}
