// One frame of the gravity-flip race in progress: six runners in Device, every seat steered by the
// bots' look-ahead so that no runner falls at the first gap and every timed frame is mid-race (the
// game-frame table's row plays humans that never press, whose race ends within seconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/SceneRegistry.h"
#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/course_races/027_GravityRun/G027_GravityRun.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataFolders.h"
#include "shell/ObjetoGlobal.h"

namespace {
constexpr float kFrame = 1.f / 60.f;
using N027_GravityRun::G027_GravityRun;

void AbrirCarrera() {
    engine::Engine::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::DataFolders::SetData(std::filesystem::temp_directory_path() / "partygames-bench-gravity");
    engine::Random::InitState(27);
    app::RegisterScenes();
    engine::SceneManager::Register("BenchInicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
    engine::SceneManager::LoadSceneNow("BenchInicio");
    engine::Engine::Tick(kFrame);
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.jugadores = 6;
    opciones.bots = 0;
    VariablesGlobales::instance->AplicarLineaDeComandos(opciones);
    engine::SceneManager::LoadSceneNow("G027_GravityRun");
    engine::Engine::Tick(kFrame);
    for (int n = 0; n < 6; ++n)
        if (auto* jugador = G027_GravityRun::instance->Jugador(n)) jugador->bot = true;
    for (int i = 0; i < 240; ++i) engine::Engine::Tick(kFrame);
}

void BM_GravityRunFrame6Runners(benchmark::State& state) {
    AbrirCarrera();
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
    state.counters["still_racing"] = G027_GravityRun::instance && G027_GravityRun::instance->jugando ? 1 : 0;
    engine::Engine::Reset();
}
BENCHMARK(BM_GravityRunFrame6Runners)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
