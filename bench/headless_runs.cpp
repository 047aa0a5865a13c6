// A whole headless run of the program, as `partygames --headless` makes it: a 20-second race of game 39
// for six players, without and with --screenshot (goal: with it, within 1.2 times the run without, since
// only the last picture is written).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"

namespace {

int RunProgram(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "partygames");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return app::Run(int(argv.size()), argv.data());
}

void BM_HeadlessRace(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "partygames-bench-headless";
    std::vector<std::string> arguments = {"--headless", "--scene", "G039_FallChicos", "--mode", "device", "--players",
                                          "1", "--bots", "5", "--seed", "1", "--frames", "1200", "--keep-running",
                                          "--data-dir", folder.string()};
    if (state.range(0)) arguments.insert(arguments.end(), {"--screenshot", (folder / "last.png").string()});
    for (auto _ : state)
        if (RunProgram(arguments) != 0) state.SkipWithError("the run failed");
}
BENCHMARK(BM_HeadlessRace)->ArgName("screenshot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
