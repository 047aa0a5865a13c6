// A whole headless run of the program, as `partygames --headless` makes it: a 20-second race of game 39
// for six players, without and with --screenshot (goal: with it, within 1.2 times the run without, since
// only the last picture is written), each alone and then both in alternate rounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

std::vector<std::string> RaceArguments(bool screenshot) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "partygames-bench-headless";
    std::vector<std::string> arguments = {"--headless", "--scene", "G039_FallChicos", "--mode", "device", "--players",
                                          "1", "--bots", "5", "--seed", "1", "--frames", "1200", "--keep-running",
                                          "--data-dir", folder.string()};
    if (screenshot) arguments.insert(arguments.end(), {"--screenshot", (folder / "last.png").string()});
    return arguments;
}

void BM_HeadlessRace(benchmark::State& state) {
    const std::vector<std::string> arguments = RaceArguments(state.range(0) != 0);
    for (auto _ : state)
        if (RunProgram(arguments) != 0) state.SkipWithError("the run failed");
}
BENCHMARK(BM_HeadlessRace)->ArgName("screenshot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Both runs in each round, the first of them swapped every round, so a change in the machine's load
// falls on both alike: the median of the rounds' ratios is the figure held against the goal.
void BM_HeadlessRaceScreenshotRatio(benchmark::State& state) {
    std::vector<double> without, with, ratios;
    bool screenshotFirst = false;
    for (auto _ : state) {
        double seconds[2] = {0, 0};
        for (bool screenshot : {screenshotFirst, !screenshotFirst}) {
            const auto start = std::chrono::steady_clock::now();
            if (RunProgram(RaceArguments(screenshot)) != 0) state.SkipWithError("the run failed");
            seconds[screenshot] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        without.push_back(seconds[0] * 1e3);
        with.push_back(seconds[1] * 1e3);
        ratios.push_back(seconds[0] > 0 ? seconds[1] / seconds[0] : 0.0);
        screenshotFirst = !screenshotFirst;
    }
    state.counters["without_ms"] = Median(without);
    state.counters["with_ms"] = Median(with);
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_HeadlessRaceScreenshotRatio)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

BENCHMARK_MAIN();
