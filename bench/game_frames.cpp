// One headless frame of every game in progress at its most players: a row per game, the median and
// the 99th percentile of single frames in microseconds. A new game adds its row to kPartidas.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PartidaBench.h"
#include "platform/core/Time.h"

namespace {
using bench_support::kFrame;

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
    {"G003_CarreraObstaculos", TipoJugar::device, 6, 0, 1, 120},
    {"G044_SaltarPlataformas", TipoJugar::device, 6, 0, 1, 120},
    {"G042_JetPack", TipoJugar::device, 6, 0, 1, 600},
    {"G035_Futbolin", TipoJugar::device, 2, 4, 1, 200},
    {"G007_Pong", TipoJugar::device, 6, 0, 1, 200},
};

void Abrir(const Partida& partida) {
    OpcionesLineaDeComandos opciones;
    opciones.modo = partida.modo;
    opciones.jugadores = partida.jugadores;
    opciones.bots = partida.bots;
    opciones.nivel = partida.nivel;
    bench_support::AbrirPartida("partygames-bench-games", 39, opciones, partida.escena);
    for (int i = 0; i < partida.calentamiento; ++i) engine::Engine::Tick(kFrame);
}

void BM_GameFrame(benchmark::State& state, Partida partida) {
    Abrir(partida);
    bench_support::MedirFrames(state);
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
