// The command line: every option read, every malformed one refused with a message naming it.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace app;

TEST(CommandLine, ReadsEveryOption) {
    const auto result = ParseCommandLine({"--headless", "--scene", "G039_FallChicos", "--frames", "600", "--seed",
                                          "7", "--mode", "device", "--players", "2", "--bots", "3", "--level", "4",
                                          "--script", "s.jsonl", "--screenshot", "a.png", "--data-dir", "/tmp/d",
                                          "--keep-running", "--frame-log", "f.txt"});
    // An empty error means the line was accepted. The assertion ends the test on a refusal, so the
    // optional values below are not dereferenced after a failed parse.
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
    EXPECT_EQ(o.frameLog, "f.txt");
}

// Ranges are tried at their edges: --players and --level start at 1 and refuse 0, while --bots
// starts at 0 and refuses -1. An option name does not serve as a value, so --scene followed by
// --headless lacks its scene. The port and address cases carry --mode wifi, so the refusal
// concerns the value itself; the last two break the mode rule instead.
TEST(CommandLine, MalformedOptionsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        // A fragment that must occur somewhere in the error; the rest of the wording is free to
        // change.
        const char* mentions;
    } cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seed", "x"}, "--seed"},
        {{"--mode", "online"}, "online"},
        {{"--players", "2.5"}, "--players"},
        {{"--level", "-1"}, "--level needs a whole number, 1 or more"},
        {{"--level", "0"}, "--level needs a whole number, 1 or more"},
        {{"--players", "0"}, "--players needs a whole number, 1 or more"},
        {{"--bots", "-1"}, "--bots needs a whole number, 0 or more"},
        {{"--scene", "--headless"}, "--scene"},
        {{"--fly"}, "--fly"},
        {{"--mode", "wifi", "--host"}, "--host"},
        {{"--mode", "wifi", "--host", "0"}, "--host"},
        {{"--mode", "wifi", "--host", "70000"}, "--host"},
        {{"--mode", "wifi", "--join", "127.0.0.1"}, "--join"},
        {{"--mode", "wifi", "--join", ":7777"}, "--join"},
        {{"--mode", "wifi", "--join", "127.0.0.1:port"}, "--join"},
        {{"--mode", "wifi", "--host", "7777", "--join", "127.0.0.1:7777"}, "cannot be used together"},
        {{"--mode", "device", "--host", "7777"}, "need --mode wifi"},
        {{"--join", "127.0.0.1:7777"}, "need --mode wifi"},
    };
    for (const auto& c : cases) {
        const auto result = ParseCommandLine(c.arguments);
        // A malformed line that is accepted fails here too: its error is empty, and find returns
        // npos for these non-empty fragments.
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(CommandLine, ReadsTheNetworkOptionsOfWifiMode) {
    const auto host = ParseCommandLine({"--scene", "G011_Autopista", "--mode", "wifi", "--host", "7777"});
    ASSERT_EQ(host.error, "");
    EXPECT_EQ(*host.options.hostPort, 7777);
    EXPECT_FALSE(host.options.joinPort);
    // 65535 is the highest 16-bit port and is still taken. The text splits at the colon into
    // address and port, and hostPort stays unset.
    const auto join = ParseCommandLine({"--mode", "wifi", "--join", "192.168.1.20:65535"});
    ASSERT_EQ(join.error, "");
    EXPECT_EQ(join.options.joinHost, "192.168.1.20");
    EXPECT_EQ(*join.options.joinPort, 65535);
    EXPECT_FALSE(join.options.hostPort);
}

TEST(CommandLine, HelpListsTheOptions) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    // The list is kept by hand, so a new option is checked against the help text only once it is
    // added here.
    for (const char* option : {"--headless", "--scene", "--frames", "--seed", "--script", "--data-dir", "--host", "--join"})
        EXPECT_NE(HelpText().find(option), std::string::npos) << option;
}
