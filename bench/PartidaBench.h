#pragma once
// What the game-frame benchmarks share: a game opened headless as the program opens it (a fresh engine,
// the bench's own data folder, seeded random, the global object, the command-line choices, the game's
// scene), and single frames timed one by one for their median and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/DataFolders.h"
#include "shell/ObjetoGlobal.h"

namespace bench_support {

constexpr float kFrame = 1.f / 60.f;

// Loads `escena` with these choices after the first scene; data goes to `carpetaDatos` under the temp folder.
// `antesDeAbrir` runs once the global state exists, just before the game's scene loads.
inline void AbrirPartida(const std::string& carpetaDatos, uint64_t semilla, const OpcionesLineaDeComandos& opciones,
                         const char* escena, const std::function<void()>& antesDeAbrir = {}) {
    engine::Engine::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::DataFolders::SetData(std::filesystem::temp_directory_path() / carpetaDatos);
    engine::Random::InitState(semilla);
    app::RegisterScenes();
    engine::SceneManager::Register("BenchInicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
    engine::SceneManager::LoadSceneNow("BenchInicio");
    engine::Engine::Tick(kFrame);
    VariablesGlobales::instance->AplicarLineaDeComandos(opciones);
    if (antesDeAbrir) antesDeAbrir();
    engine::SceneManager::LoadSceneNow(escena);
}

// The game is in play: its end menu (or the pause menu) has not frozen game time.
inline bool EnJuego() { return engine::Time::timeScale() > 0; }

struct Medida {
    // The game left play before the last frame.
    bool terminada = false;
    // Heap allocations in a timed frame, on average (when a count was given).
    double reservasPorFrame = 0;
};

// Ticks one frame per iteration, `jugar` (the players' input) untimed before each, and reports median_us
// and p99_us of the frames that began in play; `reservas` (the program's allocation count, when given)
// is read around each timed frame.
inline Medida MedirFrames(benchmark::State& state, const std::function<void()>& jugar = {},
                          uint64_t (*reservas)() = nullptr) {
    std::vector<double> microsegundos;
    microsegundos.reserve(size_t(state.max_iterations));
    Medida medida;
    uint64_t reservasEnJuego = 0;
    for (auto _ : state) {
        if (jugar) {
            state.PauseTiming();
            jugar();
            state.ResumeTiming();
        }
        const bool enJuego = EnJuego();
        medida.terminada = medida.terminada || !enJuego;
        const uint64_t reservasAntes = reservas ? reservas() : 0;
        const auto inicio = std::chrono::steady_clock::now();
        engine::Engine::Tick(kFrame);
        const auto fin = std::chrono::steady_clock::now();
        if (!enJuego) continue;
        microsegundos.push_back(std::chrono::duration<double, std::micro>(fin - inicio).count());
        if (reservas) reservasEnJuego += reservas() - reservasAntes;
    }
    if (!microsegundos.empty()) medida.reservasPorFrame = double(reservasEnJuego) / double(microsegundos.size());
    std::sort(microsegundos.begin(), microsegundos.end());
    const auto percentil = [&](double p) {
        return microsegundos.empty() ? 0.0 : microsegundos[size_t(p * double(microsegundos.size() - 1))];
    };
    state.counters["median_us"] = percentil(0.5);
    state.counters["p99_us"] = percentil(0.99);
    state.counters["frames_in_play"] = double(microsegundos.size());
    return medida;
}

}  // namespace bench_support
