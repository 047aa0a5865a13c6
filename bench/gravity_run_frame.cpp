// One frame of the gravity-flip race in progress: six runners in Device, every seat steered by the
// bots' look-ahead so that no runner falls at the first gap and every timed frame is mid-race (the
// game-frame table's row plays humans that never press, whose race ends within seconds).
#include <benchmark/benchmark.h>

#include "bench/PartidaBench.h"
#include "games/course_races/027_GravityRun/G027_GravityRun.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"

namespace {
using bench_support::kFrame;
using N027_GravityRun::G027_GravityRun;

void AbrirCarrera() {
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.jugadores = 6;
    opciones.bots = 0;
    bench_support::AbrirPartida("partygames-bench-gravity", 27, opciones, "G027_GravityRun");
    engine::Engine::Tick(kFrame);
    for (int n = 0; n < 6; ++n)
        if (auto* jugador = G027_GravityRun::instance->JugadorComo<N027_GravityRun::PlayerGravity>(n)) jugador->bot = true;
    for (int i = 0; i < 240; ++i) engine::Engine::Tick(kFrame);
}

void BM_GravityRunFrame6Runners(benchmark::State& state) {
    AbrirCarrera();
    bench_support::MedirFrames(state);
    state.counters["still_racing"] = G027_GravityRun::instance && G027_GravityRun::instance->jugando ? 1 : 0;
    engine::Engine::Reset();
}
BENCHMARK(BM_GravityRunFrame6Runners)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
