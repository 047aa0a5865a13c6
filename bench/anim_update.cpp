// The frame cost of many animators: a looping picture sequence with an event, on a sprite renderer.
#include <benchmark/benchmark.h>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {
// Builds a scene in which range(0) objects play one shared controller, then times whole engine
// ticks, so the figure includes the rest of the frame loop as well as the animators.
void BM_FrameWithAnimators(benchmark::State& state) {
    const int count = int(state.range(0));
    Engine::Reset();
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadSceneNow("Bench");
    auto shared = std::make_shared<AnimatorController>();
    long steps = 0;
    AnimatorState& walk = shared->AddState("walk", 0.4f, true);
    walk.SetSpriteSequence({Sprite::Shape(ShapeKind::Circle), Sprite::Shape(ShapeKind::Rectangle),
                            Sprite::Shape(ShapeKind::Triangle), Sprite::Shape(ShapeKind::RoundedRectangle)});
    // The event holds a reference to the local counter, so it must not fire once this function has
    // returned.
    walk.AddEvent(0.5f, [&steps](GameObject&) { ++steps; });
    walk.AddTransition("stop").When(AnimatorCondition::BoolIs("stopped", true));
    shared->AddState("stop", 1.f, false);
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Walker");
        object->AddComponent<SpriteRenderer>();
        object->AddComponent<Animator>()->controller = shared;
    }
    // One untimed tick takes the first frame's work out of the measurement.
    Engine::Tick(1.f / 60);
    for (auto _ : state) Engine::Tick(1.f / 60);
    benchmark::DoNotOptimize(steps);
    // Rate plus invert gives elapsed seconds divided by iterations times count: a 100 us frame
    // with 1000 animators yields 1e-7, that is 100 ns each.
    state.counters["ns_per_animator"] = benchmark::Counter(double(state.iterations()) * count,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithAnimators)->Arg(100)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
