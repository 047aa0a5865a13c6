// The whole program, headless: a known scene runs its frames and exits 0; mistakes exit 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "platform/prefs/DataFolders.h"

#include <nlohmann/json.hpp>

namespace {
int RunProgram(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "partygames");
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    return app::Run(int(argv.size()), argv.data());
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("partygames-app-" + std::to_string(::getpid()) + name)).string();
}
}  // namespace

TEST(AppRun, HeadlessScenesRunAndMistakesExitTwo) {
    const std::string data = TempPath("-data");
    EXPECT_EQ(RunProgram({"--headless", "--scene", "PruebaMarco", "--frames", "5", "--seed", "1", "--data-dir", data}), 0);
    EXPECT_EQ(RunProgram({"--headless", "--scene", "NoSuchScene", "--data-dir", data}), 2);
    EXPECT_EQ(RunProgram({"--headless", "--frames", "many"}), 2);
    EXPECT_EQ(RunProgram({"--headless", "--frame-log", "f.txt", "--data-dir", data}), 2) << "frame times are for windows";
    EXPECT_EQ(RunProgram({"--headless", "--scene", "PruebaMarco", "--mode", "single", "--players", "3",
                          "--data-dir", data}),
              2);
    const std::string script = TempPath("-bad.jsonl");
    std::ofstream(script) << "{\"wait\": 1}\n{\"press\": \"zero\"}\n";
    EXPECT_EQ(RunProgram({"--headless", "--scene", "PruebaMarco", "--frames", "5", "--script", script,
                          "--data-dir", data}),
              0);  // a step whose value is wrong is reported while running, the run goes on
    std::ofstream(script) << "{\"wait\": 1}\nnonsense\n";
    EXPECT_EQ(RunProgram({"--headless", "--scene", "PruebaMarco", "--script", script, "--data-dir", data}), 2);
    std::filesystem::remove_all(data);
    std::filesystem::remove(script);
}

// Run as a child process so that what happens at exit (static destructors, the sanitizers' checks)
// shows in the exit status.
int ExitStatusOfChild(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) std::exit(RunProgram(arguments));
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(AppRun, RefusedChoicesExitTwoAndLeaveCleanly) {
    const std::string data = TempPath("-refused");
    const std::vector<std::vector<std::string>> refused = {
        {"--players", "17"},
        {"--players", "0"},
        {"--players", "2", "--mode", "single"},
        {"--players", "16", "--mode", "device", "--bots", "1"},
        {"--bots", "2147483647"},
        {"--players", "7", "--scene", "G039_FallChicos"},
        {"--level", "-1"},
    };
    for (std::vector<std::string> arguments : refused) {
        for (const char* common : {"--headless", "--frames", "5", "--data-dir"}) arguments.push_back(common);
        arguments.push_back(data);
        std::string shown;
        for (const auto& a : arguments) shown += a + " ";
        EXPECT_EQ(ExitStatusOfChild(arguments), 2) << shown;
    }
    EXPECT_EQ(ExitStatusOfChild({"--headless", "--frames", "5", "--data-dir", data}), 0);
    std::filesystem::remove_all(data);
}

TEST(AppRun, ADataFolderThatCannotBeUsedIsRefused) {
    const std::string file = TempPath("-a-file");
    std::ofstream(file) << "x";
    for (const std::string& folder : {file, std::string("/dev/null"), file + "/below"})
        EXPECT_EQ(RunProgram({"--headless", "--scene", "Vacia", "--frames", "1", "--data-dir", folder}), 2) << folder;
    std::filesystem::remove(file);
}

// The default data folder (from the environment) that cannot be used costs the saves, not the run.
TEST(AppRun, AnUnusableDefaultDataFolderIsNamedAndTheRunGoesOn) {
    const std::string file = TempPath("-xdg-file");
    std::ofstream(file) << "x";
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", file.c_str(), 1);
    engine::DataFolders::ResetToDefaults();  // no folder left set by an earlier run in this process
    testing::internal::CaptureStderr();
    const int status = RunProgram({"--headless", "--scene", "Vacia", "--frames", "2"});
    const std::string said = testing::internal::GetCapturedStderr();
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(status, 0);
    EXPECT_NE(said.find(file), std::string::npos) << said;
    EXPECT_NE(said.find("nothing will be saved"), std::string::npos) << said;
    std::filesystem::remove(file);
}

TEST(AppRun, ScreenshotWritesAPng) {
    const std::string data = TempPath("-shot");
    const std::string png = TempPath("-shot.png");
    ASSERT_EQ(RunProgram({"--headless", "--scene", "Demo", "--frames", "3", "--screenshot", png, "--data-dir", data}),
              0);
    std::ifstream in(png, std::ios::binary);
    char header[8] = {};
    in.read(header, 8);
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    std::filesystem::remove_all(data);
    std::filesystem::remove(png);
}

// A scripted Single run of game 39 whose only step hands player 0 to the game's bot can win level 1,
// and a won level is in the saved file as the catalogue writes it. Which seeds win depends on the
// race itself, so seeds are tried until one wins, the ones known to win first.
TEST(AppRun, AScriptedRunWithPlayerZeroHandedToTheBotWinsLevelOneAndSavesIt) {
    const std::string script = TempPath("-bot.jsonl");
    std::ofstream(script) << "{\"bot\": 0}\n";
    std::vector<int> seeds = {15, 22, 36, 38};
    for (int seed = 1; seed <= 60; ++seed) seeds.push_back(seed);
    bool won = false;
    for (size_t i = 0; i < seeds.size() && !won; ++i) {
        const std::string data = TempPath("-bot-" + std::to_string(seeds[i]));
        std::filesystem::remove_all(data);
        ASSERT_EQ(RunProgram({"--headless", "--scene", "G039_FallChicos", "--mode", "single", "--level", "1", "--seed",
                              std::to_string(seeds[i]), "--frames", "7200", "--script", script, "--data-dir", data}),
                  0);
        std::ifstream in(std::filesystem::path(data) / "prefs.json");
        if (in) {
            const nlohmann::json saved = nlohmann::json::parse(in);
            won = saved.contains("Juego39");
            if (won) {
                EXPECT_EQ(saved["Juego39"], "{\"nivelesSingleAcabados\":1}") << "seed " << seeds[i];
            }
        }
        std::filesystem::remove_all(data);
    }
    EXPECT_TRUE(won) << "no seed won level 1 with player 0 steered by the bot";
    std::filesystem::remove(script);
}

// Writing a picture changes nothing else in a headless run: an advert at a game's end takes no longer
// with --screenshot than without, so the same taps reach the same buttons. Here player 0 is steered by
// the bot through level 1 and REPLAY is tapped while an advert card would still be up; the games
// started (the analytics events) must be the same either way.
TEST(AppRun, AHeadlessRunBehavesTheSameWithAndWithoutAPicture) {
    const std::string script = TempPath("-same.jsonl");
    {
        std::ofstream out(script);
        out << "{\"bot\": 0}\n{\"wait\": 2200}\n";
        for (int i = 0; i < 7; ++i) out << "{\"tap\": \"BotonReplayNuevoNivel\"}\n{\"wait\": 40}\n";
    }
    auto eventsOf = [&](bool picture) {
        const std::string data = TempPath(picture ? "-same-shot" : "-same-plain");
        std::filesystem::remove_all(data);
        std::vector<std::string> arguments = {"--headless", "--scene", "G039_FallChicos", "--mode", "single", "--level", "1",
                                              "--seed", "15", "--frames", "2600", "--keep-running", "--script", script,
                                              "--data-dir", data};
        if (picture) {
            arguments.push_back("--screenshot");
            arguments.push_back(TempPath("-same.png"));
        }
        testing::internal::CaptureStdout();
        EXPECT_EQ(RunProgram(arguments), 0);
        testing::internal::GetCapturedStdout();
        std::vector<std::string> events;
        std::ifstream in(std::filesystem::path(data) / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line).value("event", line));
        std::filesystem::remove_all(data);
        return events;
    };
    const std::vector<std::string> plain = eventsOf(false);
    EXPECT_EQ(eventsOf(true), plain);
    EXPECT_GE(plain.size(), 1u);
    std::filesystem::remove(script);
    std::filesystem::remove(TempPath("-same.png"));
}
