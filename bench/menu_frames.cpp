// The menu screens as the program opens them for six players on one device: a frame of the start
// screen, the game list and the options screen with nothing touched, headless (goal for the game list:
// under 30 us) and drawn offscreen; and the first frame of each, from the load to the end of the frame,
// drawn by a painter that has drawn nothing yet, as on entering the screen (goal: under 16 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/PartidaBench.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"

namespace {
using bench_support::kFrame;

void Abrir(const char* escena) {
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.jugadores = 6;
    bench_support::AbrirPartida("partygames-bench-menus", 7, opciones, escena);
}

std::unique_ptr<engine::SdlPainter> Pintor() {
    engine::RenderSystem::Install();
    auto painter = engine::SdlPainter::CreateOffscreen(1280, 720);
    engine::Graphics::SetPainter(painter.get());
    return painter;
}

void BM_MenuFrame(benchmark::State& state, const char* escena) {
    Abrir(escena);
    for (int i = 0; i < 120; ++i) engine::Engine::Tick(kFrame);
    bench_support::MedirFrames(state);
    engine::Engine::Reset();
}

// A frame up to the finished picture.
void BM_MenuFrameDrawn(benchmark::State& state, const char* escena) {
    Abrir(escena);
    std::unique_ptr<engine::SdlPainter> painter = Pintor();
    for (int i = 0; i < 120; ++i) engine::Engine::Tick(kFrame);
    for (auto _ : state) {
        engine::Engine::Tick(kFrame);
        painter->Finish();
    }
    engine::Graphics::SetPainter(nullptr);
    engine::Engine::Reset();
}

void BM_MenuFirstFrame(benchmark::State& state, const char* escena) {
    Abrir(escena);
    engine::Engine::Tick(kFrame);
    for (auto _ : state) {
        std::unique_ptr<engine::SdlPainter> painter = Pintor();
        const auto inicio = std::chrono::steady_clock::now();
        engine::SceneManager::LoadSceneNow(escena);
        engine::Engine::Tick(kFrame);
        painter->Finish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        engine::Graphics::SetPainter(nullptr);
    }
    engine::Engine::Reset();
}
}  // namespace

int main(int argc, char** argv) {
    for (const char* escena : {"Inicio", "Juegos", "OpcionesJuego"}) {
        benchmark::RegisterBenchmark((std::string("Frame/") + escena).c_str(), BM_MenuFrame, escena)
            ->Iterations(600)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("FrameDrawn/") + escena).c_str(), BM_MenuFrameDrawn, escena)
            ->Iterations(300)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("FirstFrame/") + escena).c_str(), BM_MenuFirstFrame, escena)
            ->Iterations(20)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
