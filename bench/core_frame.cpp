// The frame loop's cost per component (goal: at most 10 ns per component per frame with 3,000 components),
// one Instantiate + Destroy of a ten-object template, and the costs that must not grow with the scene:
// twenty objects made and destroyed a frame beside many that stay (goal: under 50 us a frame with 3,000,
// flat in the number that stay), inactive pooled components that never started (goal: 20,000 add under
// 5 us a frame), and comparing tags and looking up layers by name (goal: no allocation).
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {
class UpdateCounter : public Component {
public:
    long updates = 0;
    void Update() override { ++updates; }
};

// A component with no per-frame hook: it costs the frame loop nothing once started.
class Quiet : public Component {};

void FreshScene() {
    Engine::Reset();
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadSceneNow("Bench");
}

void CountAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs_per_iteration"] =
        double(bench_support::AllocationCount() - before) / double(std::max<int64_t>(state.iterations(), 1));
}

void BM_FrameWith3000Components(benchmark::State& state) {
    FreshScene();
    for (int i = 0; i < 3000; ++i) GameObject::Create("Counter")->AddComponent<UpdateCounter>();
    Engine::Tick(1.f / 60);
    for (auto _ : state) Engine::Tick(1.f / 60);
    state.counters["ns_per_component"] =
        benchmark::Counter(double(state.iterations()) * 3000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith3000Components);

void BM_InstantiateDestroyTenObjectTemplate(benchmark::State& state) {
    FreshScene();
    auto made = MakeTemplate("Ten", [](GameObject& root) {
        root.AddComponent<UpdateCounter>();
        for (int i = 0; i < 9; ++i) GameObject::Create("Part", &root.transform())->AddComponent<UpdateCounter>();
    });
    for (auto _ : state) {
        GameObject* copy = Instantiate(*made);
        Destroy(copy);
        Engine::Tick(1.f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_InstantiateDestroyTenObjectTemplate);

// One frame in which twenty shots are made and twenty destroyed, beside range(0) objects that stay.
void BM_TwentyMadeAndDestroyedAFrame(benchmark::State& state) {
    FreshScene();
    for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("Stays")->AddComponent<Quiet>();
    auto shot = MakeTemplate("Shot", [](GameObject& root) { root.AddComponent<Quiet>(); });
    Engine::Tick(1.f / 60);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) Destroy(Instantiate(*shot));
        Engine::Tick(1.f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_TwentyMadeAndDestroyedAFrame)->ArgName("live")->Arg(0)->Arg(1000)->Arg(3000)->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// One empty frame beside range(0) pooled objects: made, woken and put away before they ever started.
void BM_FrameWithInactivePooledComponents(benchmark::State& state) {
    FreshScene();
    for (int64_t i = 0; i < state.range(0); ++i) {
        GameObject* pooled = GameObject::Create("Pooled");
        pooled->AddComponent<UpdateCounter>();
        pooled->SetActive(false);
    }
    Engine::Tick(1.f / 60);
    const uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) Engine::Tick(1.f / 60);
    CountAllocations(state, before);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithInactivePooledComponents)->ArgName("inactive")->Arg(0)->Arg(1000)->Arg(5000)->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

// A contact handler's question "is the other one a player?", with the tag spelt as a literal.
void BM_CompareTagWithLiteral(benchmark::State& state) {
    FreshScene();
    GameObject* other = GameObject::Create("Other");
    other->tag = "G032_PlayerComandos";
    const uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(other->CompareTag("G032_PlayerComandos"));
    CountAllocations(state, before);
    Engine::Reset();
}
BENCHMARK(BM_CompareTagWithLiteral);

// A query's layer mask and a layer number looked up by name, as a game's step does.
void BM_LayerByName(benchmark::State& state) {
    const uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Layers::NameToLayer("miLayer3"));
        benchmark::DoNotOptimize(Layers::GetMask({"miLayer0", "miLayer1"}));
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_LayerByName);
}  // namespace

BENCHMARK_MAIN();
