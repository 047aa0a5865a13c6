// One headless frame of the pipe game in full flow: one human and five bots, the human flown by the
// bot rule and kept blinking so that every timed frame is mid-game, with pairs coming and going.
#include "bench/PartidaBench.h"
#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"

namespace {

void BM_Flappy(benchmark::State& state) {
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.jugadores = 1;
    opciones.bots = 5;
    bench_support::AbrirPartida("partygames-bench-flappy", 18, opciones, "G018_Flappy");
    engine::Engine::Tick(bench_support::kFrame);
    if (N018_Flappy::JugadorFlappy* humano = N018_Flappy::G018_Flappy::instance->Pajaro(0)) {
        humano->bot = true;
        humano->finParpadeo = 1e9f;
    }
    for (int i = 0; i < 600; ++i) engine::Engine::Tick(bench_support::kFrame);
    bench_support::MedirFrames(state);
    const auto* juego = N018_Flappy::G018_Flappy::instance.Get();
    state.counters["still_playing"] = juego && !juego->terminado() ? 1 : 0;
    engine::Engine::Reset();
}
// 30 seconds of play after 10 of warm-up: several pairs on the screen at every frame.
BENCHMARK(BM_Flappy)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
