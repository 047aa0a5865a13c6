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
