// The command line: every option read, every malformed one refused with a message naming it.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace app;

TEST(CommandLine, ReadsEveryOption) {
    const auto result = ParseCommandLine({"--headless", "--scene", "G039_FallChicos", "--frames", "600", "--seed",
                                          "7", "--mode", "device", "--players", "2", "--bots", "3", "--level", "4",
                                          "--script", "s.jsonl", "--screenshot", "a.png", "--data-dir", "/tmp/d",
                                          "--keep-running"});
    ASSERT_EQ(result.error, "");
    const Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.keepRunning);
    EXPECT_EQ(o.scene, "G039_FallChicos");
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.mode, "device");
    EXPECT_EQ(*o.players, 2);
    EXPECT_EQ(*o.bots, 3);
    EXPECT_EQ(*o.level, 4);
    EXPECT_EQ(o.script, "s.jsonl");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
}

TEST(CommandLine, MalformedOptionsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        const char* mentions;
    } cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seed", "x"}, "--seed"},
        {{"--mode", "online"}, "online"},
        {{"--players", "2.5"}, "--players"},
        {{"--scene", "--headless"}, "--scene"},
        {{"--fly"}, "--fly"},
    };
    for (const auto& c : cases) {
        const auto result = ParseCommandLine(c.arguments);
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(CommandLine, HelpListsTheOptions) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    for (const char* option : {"--headless", "--scene", "--frames", "--seed", "--script", "--data-dir"})
        EXPECT_NE(HelpText().find(option), std::string::npos) << option;
}
