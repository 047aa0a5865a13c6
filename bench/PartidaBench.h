#pragma once
// What the game-frame benchmarks share: a game opened headless as the program opens it (a fresh engine,
// the bench's own data folder, seeded random, the global object, the command-line choices, the game's
// scene), and single frames timed one by one for their median and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataFolders.h"
#include "shell/ObjetoGlobal.h"

namespace bench_support {

constexpr float kFrame = 1.f / 60.f;

// Loads `escena` with these choices after the first scene; data goes to `carpetaDatos` under the temp folder.
inline void AbrirPartida(const std::string& carpetaDatos, uint64_t semilla, const OpcionesLineaDeComandos& opciones,
                         const char* escena) {
    engine::Engine::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::DataFolders::SetData(std::filesystem::temp_directory_path() / carpetaDatos);
    engine::Random::InitState(semilla);
    app::RegisterScenes();
    engine::SceneManager::Register("BenchInicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
    engine::SceneManager::LoadSceneNow("BenchInicio");
    engine::Engine::Tick(kFrame);
    VariablesGlobales::instance->AplicarLineaDeComandos(opciones);
    engine::SceneManager::LoadSceneNow(escena);
}

// Ticks one frame per iteration, each timed alone, and reports median_us and p99_us.
inline void MedirFrames(benchmark::State& state) {
    std::vector<double> microsegundos;
    microsegundos.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        engine::Engine::Tick(kFrame);
        const auto fin = std::chrono::steady_clock::now();
        microsegundos.push_back(std::chrono::duration<double, std::micro>(fin - inicio).count());
    }
    std::sort(microsegundos.begin(), microsegundos.end());
    const auto percentil = [&](double p) {
        return microsegundos.empty() ? 0.0 : microsegundos[size_t(p * double(microsegundos.size() - 1))];
    };
    state.counters["median_us"] = percentil(0.5);
    state.counters["p99_us"] = percentil(0.99);
}

}  // namespace bench_support
