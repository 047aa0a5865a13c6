// One headless frame of the pipe game in full flow: one human and five bots, the human flown by the
// bot rule and kept blinking so that every timed frame is mid-game, with pairs coming and going.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/SceneRegistry.h"
#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataFolders.h"
#include "shell/ObjetoGlobal.h"

namespace {
constexpr float kFrame = 1.f / 60.f;

void Abrir() {
    engine::Engine::Reset();
    engine::Log::SetEchoToStderr(false);
    engine::DataFolders::SetData(std::filesystem::temp_directory_path() / "partygames-bench-flappy");
    engine::Random::InitState(18);
    app::RegisterScenes();
    engine::SceneManager::Register("BenchInicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
    engine::SceneManager::LoadSceneNow("BenchInicio");
    engine::Engine::Tick(kFrame);
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.jugadores = 1;
    opciones.bots = 5;
    VariablesGlobales::instance->AplicarLineaDeComandos(opciones);
    engine::SceneManager::LoadSceneNow("G018_Flappy");
    engine::Engine::Tick(kFrame);
    if (N018_Flappy::JugadorFlappy* humano = N018_Flappy::G018_Flappy::instance->Jugador(0)) {
        humano->bot = true;
        humano->finParpadeo = 1e9f;
    }
    for (int i = 0; i < 600; ++i) engine::Engine::Tick(kFrame);
}

void BM_Flappy(benchmark::State& state) {
    Abrir();
    for (auto _ : state) engine::Engine::Tick(kFrame);
    const auto* juego = N018_Flappy::G018_Flappy::instance.Get();
    state.counters["still_playing"] = juego && !juego->terminado() ? 1 : 0;
    engine::Engine::Reset();
}
// 30 seconds of play after 10 of warm-up: several pairs on the screen at every frame.
BENCHMARK(BM_Flappy)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
