// The whole program, headless: a known scene runs its frames and exits 0; mistakes exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
