// One headless frame of every game in play, at its most players with every seat played: handed to the
// game's own bot where it has one, flown by the tests' pilot where it has none. A row per game: the
// median and 99th percentile of single frames in microseconds and the heap allocations a frame. Only
// frames in play are timed; a row whose game ends inside its timed frames fails. A new game adds its
// row to kPartidas.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "bench/AllocationCount.h"
#include "bench/PartidaBench.h"
#include "bench/PilotosPartida.h"
#include "framework/catalog/Juegos.h"
#include "platform/core/Time.h"

namespace {
using bench_support::kFrame;
using bench_support::Piloto;

struct Partida {
    const char* escena;
    int juegoID;
    int nivel;
    // Frames run before timing, so every frame measured is mid-game.
    int calentamiento;
    // Frames timed: all in play, so no longer than the level lasts for its players.
    int medidos;
    // Who plays the seats when the game has no bot of its own (null: the game's bot plays them all).
    std::unique_ptr<Piloto> (*piloto)();
};

// scene, game id, level, warm-up frames, timed frames, pilot (the ball and stacked-heads races reach their
// goal some 25 s in; six bot-flown dogfight ships may leave one standing some 16 s in)
const Partida kPartidas[] = {
    {"G039_FallChicos", 39, 10, 180, 1800, nullptr},
    {"G011_Autopista", 11, 1, 600, 1800, nullptr},
    {"G027_GravityRun", 27, 1, 200, 1800, nullptr},
    {"G041_BolaSaltarina", 41, 1, 60, 1200, bench_support::PilotoBola},
    {"G038_Apilados", 38, 1, 200, 1200, bench_support::PilotoApilados},
    {"G018_Flappy", 18, 1, 120, 1800, nullptr},
    {"G032_Comandos", 32, 1, 600, 1800, nullptr},
    {"G003_CarreraObstaculos", 3, 1, 120, 1800, bench_support::PilotoPalancas},
    {"G044_SaltarPlataformas", 44, 1, 120, 1800, nullptr},
    {"G042_JetPack", 42, 1, 600, 1800, bench_support::PilotoJetPack},
    {"G013_Paquetes", 13, 1, 600, 1800, nullptr},
    {"G010_Rocas", 10, 1, 120, 600, nullptr},
    {"G017_Laberinto", 17, 30, 60, 600, nullptr},
    {"G019_Esquivar", 19, 1, 120, 1800, nullptr},
    {"G021_ComeCome", 21, 1, 200, 1800, nullptr},
    {"G002_Flotadores", 2, 1, 120, 1800, bench_support::PilotoFlotadores},
    // The snakes die fast at six: a short stretch of play.
    {"G034_Serpientes", 34, 1, 60, 480, nullptr},
    // The puzzle games wait for the player on turn: the frames timed are play with nobody touching.
    {"G004_OperacionesTurnos", 4, 1, 120, 1800, nullptr},
    {"G005_Memory", 5, 1, 120, 1800, nullptr},
    {"G012_Ahorcado", 12, 1, 120, 1800, nullptr},
    {"G024_Vasos", 24, 1, 360, 1800, nullptr},
    {"G015_Bloques", 15, 1, 60, 1800, nullptr},
    {"G028_BlockStack", 28, 1, 60, 1800, nullptr},
    {"G036_AdivinarPersonaje", 36, 1, 60, 1800, nullptr},
    {"G000_Disparos", 0, 1, 120, 1800, bench_support::PilotoDisparos},
    {"G043_DueloNaves", 43, 1, 60, 800, nullptr},
    {"G014_Naves", 14, 1, 120, 1800, nullptr},
    {"G031_AtaqueDefensa", 31, 1, 600, 1800, nullptr},
    {"G022_Aviones", 22, 1, 120, 1800, nullptr},
    {"G040_LuchaPlataformas", 40, 1, 120, 1800, nullptr},
    {"G023_DisparoNaves", 23, 1, 120, 1200, nullptr},
    {"G025_Arqueros", 25, 1, 120, 1800, nullptr},
    {"G026_PathBezier", 26, 1, 120, 1800, nullptr},
    {"G029_Blancos", 29, 1, 120, 1800, bench_support::PilotoBallestas},
    {"G035_Futbolin", 35, 1, 200, 1800, nullptr},
    {"G007_Pong", 7, 1, 200, 1800, bench_support::PilotoPong},
    {"G006_Futbol", 6, 1, 120, 1800, nullptr},
    {"G001_Carrera", 1, 1, 120, 1800, bench_support::PilotoTocarTodos},
    {"G008_Coger", 8, 1, 120, 1800, bench_support::PilotoTocarTodos},
    {"G009_Circuito", 9, 1, 120, 1800, bench_support::PilotoVueltas},
    {"020_Voleibol", 20, 1, 120, 1800, nullptr},
    {"G033_Cabezudos", 33, 1, 120, 1800, nullptr},
    {"G030_Baloncesto", 30, 1, 120, 1800, bench_support::PilotoBaloncesto},
    {"G037_CampoBatalla", 37, 1, 120, 1800, nullptr},
};

// The catalogue row's most players, read the way the program reads it.
int MasJugadores(int juegoID) {
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    const Juego* juego = globales && globales->juegos ? globales->juegos->Buscar(juegoID) : nullptr;
    return juego ? juego->maxJugadores : 1;
}

void BM_GameFrame(benchmark::State& state, const Partida* partida) {
    OpcionesLineaDeComandos opciones;
    opciones.modo = TipoJugar::device;
    opciones.nivel = partida->nivel;
    opciones.bots = 0;
    std::unique_ptr<Piloto> piloto = partida->piloto ? partida->piloto() : nullptr;
    const std::function<void()> antesDeAbrir = [&] {
        opciones.jugadores = MasJugadores(partida->juegoID);
        // Without a pilot every person's seat goes to the game's bot.
        if (!piloto)
            for (int k = 0; k < *opciones.jugadores; ++k) VariablesGlobales::instance->EntregarAsientoAlBot(k);
    };
    bench_support::AbrirPartida("partygames-bench-games", 39, opciones, partida->escena, antesDeAbrir);
    const std::function<void()> jugar = [&] {
        if (piloto) piloto->Jugar();
    };
    // The first frame starts the scene, so a pilot only ever reads a game that has started.
    for (int i = 0; i < partida->calentamiento; ++i) {
        engine::Engine::Tick(kFrame);
        jugar();
    }
    if (!bench_support::EnJuego()) {
        state.SkipWithError("the game ended during its warm-up");
        engine::Engine::Reset();
        return;
    }
    const bench_support::Medida medida = bench_support::MedirFrames(state, jugar, bench_support::AllocationCount);
    state.counters["allocs_per_frame"] = medida.reservasPorFrame;
    state.counters["players"] = *opciones.jugadores;
    state.counters["still_playing"] = medida.terminada ? 0 : 1;
    if (medida.terminada) state.SkipWithError("the game ended inside its timed frames");
    engine::Engine::Reset();
}
}  // namespace

int main(int argc, char** argv) {
    for (const Partida& partida : kPartidas) {
        const std::string nombre = std::string(partida.escena) + "/device/level" + std::to_string(partida.nivel);
        benchmark::RegisterBenchmark(nombre.c_str(), BM_GameFrame, &partida)->Iterations(partida.medidos)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
