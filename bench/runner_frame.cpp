// One headless frame of the bouncing-ball race in full flow: six balls on level 1, made proof against
// obstacles (as after a continue) so that every timed frame is mid-race, with sections spawned and
// dropped, clouds and the view following the leader.
#include <benchmark/benchmark.h>

#include "bench/PartidaBench.h"
#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"

namespace {
using bench_support::kFrame;

void Abrir() {
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.jugadores = 6;
    opciones.nivel = 1;
    bench_support::AbrirPartida("partygames-bench-runner", 41, opciones, "G041_BolaSaltarina");
    engine::Engine::Tick(kFrame);
    for (N041_BolaSaltarina::PlayerBola* bola : engine::Engine::FindObjectsOfType<N041_BolaSaltarina::PlayerBola>())
        bola->resucitando = true;
    for (int i = 0; i < 60; ++i) engine::Engine::Tick(kFrame);
}

void BM_CarreraBolas(benchmark::State& state) {
    Abrir();
    for (auto _ : state) engine::Engine::Tick(kFrame);
    const auto* juego = N041_BolaSaltarina::G041_BolaSaltarina::instance.Get();
    state.counters["still_playing"] = juego && juego->jugando ? 1 : 0;
    engine::Engine::Reset();
}
// 20 seconds of racing: the balls reach the goal a little later.
BENCHMARK(BM_CarreraBolas)->Iterations(1200)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
