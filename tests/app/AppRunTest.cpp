// The whole program, headless: a known scene runs its frames and exits 0; mistakes exit 2.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "platform/net/NetworkServer.h"
#include "platform/prefs/DataFolders.h"
#include "tests/support/FolderLockHolder.h"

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

// ---- Runs in a child process with a time-out, their error output taken: a run that hangs is stopped
// and shows as hung rather than stopping the tests.
namespace {
struct ChildRun {
    int status = -1;
    bool hung = false;
    std::string said;  // standard error
    double seconds = 0;
    // How many times a fragment appears in what the run said.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (size_t at = said.find(fragment); at != std::string::npos; at = said.find(fragment, at + 1)) ++n;
        return n;
    }
};

ChildRun RunChild(const std::vector<std::string>& arguments, double timeoutSeconds = 60,
                  const std::function<void()>& beforeRun = {}) {
    ChildRun run;
    int errors[2];
    if (::pipe(errors) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(errors[0]);
        ::dup2(errors[1], STDERR_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        if (beforeRun) beforeRun();
        std::exit(RunProgram(arguments));
    }
    ::close(errors[1]);
    ::fcntl(errors[0], F_SETFL, O_NONBLOCK);
    auto take = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0;) run.said.append(buffer, size_t(n));
    };
    for (;;) {
        take();
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(timeoutSeconds)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            run.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    take();
    ::close(errors[0]);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// A fresh data folder for one test.
std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder = TempPath("-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
}  // namespace

// Files planted in the data folder where the program keeps its own: a FIFO, a link to an endless device,
// a huge settings file, a link where the analytics go. None hangs a run or breaks it; each is said once.
TEST(AppRun, PlantedDataFilesNeitherHangNorBreakARun) {
    namespace fs = std::filesystem;
    const std::vector<std::string> gameStart = {"--headless", "--scene", "G039_FallChicos", "--mode", "single",
                                                "--level", "1", "--seed", "1", "--frames", "30"};
    const std::vector<std::string> startScreen = {"--headless", "--scene", "Inicio", "--frames", "5"};
    const struct {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> plant;
        std::vector<std::string> run;
        const char* said;
    } planted[] = {
        {"prefs-fifo", "prefs.json", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, gameStart, "not a regular file"},
        {"prefs-device", "prefs.json", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, gameStart,
         "not a regular file"},
        {"settings-fifo", "settings.json", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, startScreen,
         "not a regular file"},
        {"settings-device", "settings.json", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, startScreen,
         "not a regular file"},
        {"settings-huge", "settings.json",
         [](const fs::path& f) {
             std::ofstream(f) << "{}";
             fs::resize_file(f, (16u << 20) + 1);
         },
         startScreen, "larger than 16 MiB"},
        {"analytics-fifo", "analytics.jsonl", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, gameStart,
         "not a regular file"},
        {"analytics-link", "analytics.jsonl",
         [](const fs::path& f) { fs::create_symlink(f.parent_path() / "elsewhere.txt", f); }, gameStart, "it is a link"},
    };
    for (const auto& p : planted) {
        const fs::path data = FreshFolder(p.name);
        std::ofstream(data / "elsewhere.txt") << "theirs\n";
        p.plant(data / p.file);
        std::vector<std::string> arguments = p.run;
        arguments.push_back("--data-dir");
        arguments.push_back(data.string());
        const ChildRun run = RunChild(arguments, 60);
        EXPECT_FALSE(run.hung) << p.name;
        EXPECT_EQ(run.status, 0) << p.name << ": " << run.said;
        EXPECT_EQ(run.Count(p.said), 1) << p.name << ": " << run.said;
        EXPECT_EQ(run.Count("bad_alloc"), 0) << p.name;
        std::ifstream elsewhere(data / "elsewhere.txt");
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(elsewhere)), {}), "theirs\n") << p.name;
        fs::remove_all(data);
    }
}

// A level past the game's range for its mode, or a number too large to read, is refused in one line.
TEST(AppRun, ALevelOutsideTheGamesRangeIsRefusedInOneLine) {
    const std::string data = FreshFolder("levels").string();
    const struct {
        std::vector<std::string> choice;
        const char* said;
    } refused[] = {
        {{"--scene", "G039_FallChicos", "--mode", "device", "--level", "11"}, "G039_FallChicos has levels 1 to 10"},
        {{"--scene", "G039_FallChicos", "--mode", "device", "--level", "2147483647"}, "--level 2147483647"},
        {{"--scene", "G042_JetPack", "--mode", "single", "--level", "51"}, "G042_JetPack has levels 1 to 50"},
        {{"--scene", "G011_Autopista", "--mode", "device", "--level", "2"}, "has only level 1"},
        {{"--scene", "G039_FallChicos", "--mode", "device", "--level", "2147483648"}, "--level 2147483648 is too large"},
        {{"--players", "2147483648"}, "--players 2147483648 is too large"},
        {{"--players", "17"}, "--players 17"},
        {{"--mode", "wifi", "--scene", "G011_Autopista"}, "a Wifi race needs --host PORT or --join HOST:PORT"},
    };
    for (const auto& r : refused) {
        std::vector<std::string> arguments = r.choice;
        for (const char* common : {"--headless", "--frames", "5", "--data-dir"}) arguments.push_back(common);
        arguments.push_back(data);
        const ChildRun run = RunChild(arguments, 30);
        EXPECT_EQ(run.status, 2) << r.said;
        EXPECT_EQ(run.Count(r.said), 1) << run.said;
        EXPECT_EQ(run.Count("\n"), 1) << "one line: " << run.said;
    }
    EXPECT_EQ(RunChild({"--headless", "--scene", "G039_FallChicos", "--mode", "device", "--level", "10", "--frames",
                        "5", "--data-dir", data},
                       30)
                  .status,
              0);
    std::filesystem::remove_all(data);
}

// A picture that cannot be written whole (a full device; a disk that fills up, here a file size limit)
// is an error: exit 2 with the file named, and no truncated picture left behind.
TEST(AppRun, AScreenshotThatCannotBeWrittenExitsTwo) {
    const std::string data = FreshFolder("full").string();
    const ChildRun full =
        RunChild({"--headless", "--scene", "Demo", "--frames", "3", "--screenshot", "/dev/full", "--data-dir", data});
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.Count("cannot write /dev/full"), 1) << full.said;

    const std::string png = data + "/shot.png";
    const ChildRun filled = RunChild({"--headless", "--scene", "Demo", "--frames", "3", "--screenshot", png,
                                      "--data-dir", data},
                                     60, [] {
                                         ::signal(SIGXFSZ, SIG_IGN);
                                         const rlimit small{1000, 1000};
                                         ::setrlimit(RLIMIT_FSIZE, &small);
                                     });
    EXPECT_EQ(filled.status, 2) << filled.said;
    EXPECT_EQ(filled.Count("cannot write " + png), 1) << filled.said;
    EXPECT_FALSE(std::filesystem::exists(png));
    std::filesystem::remove_all(data);
}

// With no display a window run stops at once with its one line, whichever way SDL would show nothing.
TEST(AppRun, AWindowRunWithoutADisplayExitsTwoWithItsLine) {
    const std::string data = FreshFolder("nodisplay").string();
    for (const char* driver : {"", "offscreen", "dummy"}) {
        const ChildRun run = RunChild({"--scene", "Vacia", "--data-dir", data}, 30, [driver] {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            if (*driver) ::setenv("SDL_VIDEODRIVER", driver, 1);
            else ::unsetenv("SDL_VIDEODRIVER");
        });
        EXPECT_FALSE(run.hung) << driver;
        EXPECT_EQ(run.status, 2) << driver << ": " << run.said;
        EXPECT_EQ(run.Count("partygames: cannot open a window"), 1) << driver << ": " << run.said;
    }
    std::filesystem::remove_all(data);
}

// Another process keeps the data folder locked (a copy stopped mid-save): a run is held up no longer than
// the lock's wait at each use of the folder, and ends as it would otherwise.
TEST(AppRun, AHeldFolderLockDoesNotBlockARun) {
    const std::filesystem::path data = FreshFolder("locked");
    std::ofstream(data / "prefs.json") << R"({"Juego39": "{\"nivelesSingleAcabados\":2}"})";
    testing_support::FolderLockHolder holder(data);
    ASSERT_TRUE(holder.holding());
    const ChildRun run = RunChild({"--headless", "--scene", "G039_FallChicos", "--mode", "single", "--level", "1",
                                   "--seed", "1", "--frames", "30", "--data-dir", data.string()},
                                  60);
    holder.Release();
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_LT(run.seconds, 20.0) << run.said;
    std::filesystem::remove_all(data);
}

// Joining where nobody listens: one warning naming the address, and the headless run ends with status 2
// rather than running on with an empty field.
TEST(AppRun, AJoinWhereNobodyListensEndsWithItsLineAndStatusTwo) {
    const std::string data = FreshFolder("join").string();
    uint16_t port = 0;
    {
        auto probe = engine::NetworkServer::Create();
        ASSERT_TRUE(probe->Listen(0));
        port = probe->port();
    }
    const std::string address = "127.0.0.1:" + std::to_string(port);
    const ChildRun run = RunChild({"--headless", "--scene", "G011_Autopista", "--mode", "wifi", "--join", address,
                                   "--data-dir", data},
                                  60);
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.status, 2) << run.said;
    EXPECT_EQ(run.Count("warning: cannot reach " + address + "\n"), 1) << run.said;
    EXPECT_EQ(run.Count("\n"), 1) << run.said;
    std::filesystem::remove_all(data);
}
