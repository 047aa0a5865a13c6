// The frame loop's cost per component (goal: at most 10 ns per component per frame with 3,000 components),
// and one Instantiate + Destroy of a ten-object template.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {
class UpdateCounter : public Component {
public:
    long updates = 0;
    void Update() override { ++updates; }
};

void FreshScene() {
    Engine::Reset();
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadSceneNow("Bench");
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
}  // namespace

BENCHMARK_MAIN();
