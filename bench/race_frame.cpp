// One frame of the elimination race in progress: 27 runners in Device with one human, headless.
// Reports the median and the 99th percentile of single frames in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "framework/ads/MiVantoAds.h"
#include "framework/state/VariablesGlobales.h"
#include "games/course_races/039_FallChicos/BuildG039Scene.h"
#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataFolders.h"

namespace {
// Simulated seconds handed to each Tick, fixed whatever the real duration, so a slow machine plays
// the same race steps as a fast one.
constexpr float kFrame = 1.f / 60.f;

// The race at level 10 (the longest course), a few seconds in, so every frame measured is mid-race.
void AbrirCarrera() {
    // Goes first, so that the settings and scene registrations below start from an engine that
    // earlier runs have not left anything in.
    engine::Engine::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::DataFolders::SetData(std::filesystem::temp_directory_path() / "partygames-bench-race");
    // A fixed seed starts the random sequence at the same point on each run, which keeps timings
    // comparable.
    engine::Random::InitState(39);
    engine::SceneManager::Register("Inicio", [](engine::Scene&) {
        engine::GameObject* go = engine::GameObject::Create("VariablesGlobales");
        go->AddComponent<VariablesGlobales>();
        go->AddComponent<MiVantoAds>();
    });
    engine::SceneManager::Register("G039_FallChicos", BuildG039Scene);
    engine::SceneManager::LoadSceneNow("Inicio");
    engine::Engine::Tick(kFrame);
    // The reference is taken only after Inicio is loaded, because that scene creates the object
    // behind instance. Mode, player count and level are then written before the race scene loads.
    VariablesGlobales& globales = *VariablesGlobales::instance;
    globales.tipoJugar = TipoJugar::device;
    globales.numeroJugadores = 1;
    globales.nivelDevice = 10;
    engine::SceneManager::LoadSceneNow("G039_FallChicos");
    // 180 steps of 1/60 s are 3 simulated seconds, spent here before any timing begins.
    for (int i = 0; i < 180; ++i) engine::Engine::Tick(kFrame);
}

void BM_RaceFrame27Runners(benchmark::State& state) {
    AbrirCarrera();
    std::vector<double> microsegundos;
    // Room for all the samples up front, so push_back does not reallocate inside the measured
    // loop.
    microsegundos.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        // Only Tick lies between the two clock reads. The library's own time per iteration also
        // covers the clock reads and the push_back, so it differs slightly from these samples.
        const auto inicio = std::chrono::steady_clock::now();
        engine::Engine::Tick(kFrame);
        const auto fin = std::chrono::steady_clock::now();
        microsegundos.push_back(std::chrono::duration<double, std::micro>(fin - inicio).count());
    }
    // Has to be read before the Reset at the end. A result of 0 means the race was over by the
    // last frame, so some samples may not be mid-race.
    const bool enCarrera = N039_FallChicos::G039_FallChicos::instance && N039_FallChicos::G039_FallChicos::instance->jugando;
    std::sort(microsegundos.begin(), microsegundos.end());
    // Needs the sorted vector and rounds the position down: with 1800 samples, 0.5 * 1799 = 899.5
    // picks index 899 and 0.99 picks 1781. The empty check also keeps size() - 1 from wrapping
    // round.
    const auto percentil = [&](double p) {
        return microsegundos.empty() ? 0.0 : microsegundos[size_t(p * double(microsegundos.size() - 1))];
    };
    state.counters["median_us"] = percentil(0.5);
    state.counters["p99_us"] = percentil(0.99);
    state.counters["still_racing"] = enCarrera ? 1 : 0;
    engine::Engine::Reset();
}
// The count is fixed because each iteration moves the race on: 1800 frames are 30 simulated
// seconds after the 3 of warm-up.
BENCHMARK(BM_RaceFrame27Runners)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
