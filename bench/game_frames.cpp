// One headless frame of every game in progress at its most players: a row per game, the median and
// the 99th percentile of single frames in microseconds. A new game adds its row to kPartidas.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "platform/core/Time.h"
#include "platform/prefs/DataFolders.h"
#include "shell/ObjetoGlobal.h"

namespace {
constexpr float kFrame = 1.f / 60.f;

struct Partida {
    const char* escena;
    TipoJugar modo;
    int jugadores;
    int bots;
    int nivel;
    // Frames run before timing, so every frame measured is mid-game.
    int calentamiento;
};

// scene, mode, players, bots, level, warm-up frames
constexpr Partida kPartidas[] = {
    {"G039_FallChicos", TipoJugar::device, 6, 0, 10, 180},
    {"G011_Autopista", TipoJugar::device, 6, 0, 1, 600},
    {"G027_GravityRun", TipoJugar::device, 6, 0, 1, 200},
    {"G041_BolaSaltarina", TipoJugar::device, 6, 0, 1, 60},
    {"G038_Apilados", TipoJugar::device, 6, 0, 1, 200},
    {"G018_Flappy", TipoJugar::device, 1, 5, 1, 120},
    {"G032_Comandos", TipoJugar::device, 6, 0, 1, 600},
};

void Abrir(const Partida& partida) {
    engine::Engine::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::DataFolders::SetData(std::filesystem::temp_directory_path() / "partygames-bench-games");
    engine::Random::InitState(39);
    app::RegisterScenes();
    engine::SceneManager::Register("BenchInicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
    engine::SceneManager::LoadSceneNow("BenchInicio");
    engine::Engine::Tick(kFrame);
    OpcionesLineaDeComandos opciones;
    opciones.modo = partida.modo;
    opciones.jugadores = partida.jugadores;
    opciones.bots = partida.bots;
    opciones.nivel = partida.nivel;
    VariablesGlobales::instance->AplicarLineaDeComandos(opciones);
    engine::SceneManager::LoadSceneNow(partida.escena);
    for (int i = 0; i < partida.calentamiento; ++i) engine::Engine::Tick(kFrame);
}

void BM_GameFrame(benchmark::State& state, Partida partida) {
    Abrir(partida);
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
    // 0 when the game ended (its menu froze game time) before the timed frames were over.
    state.counters["still_playing"] = engine::Time::timeScale() > 0 ? 1 : 0;
    engine::Engine::Reset();
}
}  // namespace

int main(int argc, char** argv) {
    for (const Partida& partida : kPartidas) {
        const std::string nombre = std::string(partida.escena) + "/" + (partida.modo == TipoJugar::single ? "single" : "device") +
                                   "/" + std::to_string(partida.jugadores) + "p";
        benchmark::RegisterBenchmark(nombre.c_str(), BM_GameFrame, partida)->Iterations(1800)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
