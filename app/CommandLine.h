#pragma once
// The program's options, read from argv; a malformed option yields a one-line message.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool keepRunning = false;
    std::string scene;
    long frames = -1;  // -1: until the program is told to end
    std::optional<unsigned long long> seed;
    std::string script;
    std::string screenshot;
    std::string frameLog;  // window runs: one line of milliseconds per frame
    std::string dataDir;
    std::string mode;  // single, device or wifi; empty keeps the default
    std::optional<int> players;
    std::optional<int> bots;
    std::optional<int> level;
    // Network play (wifi mode only): host on this UDP port, or join HOST:PORT.
    std::optional<int> hostPort;
    std::string joinHost;
    std::optional<int> joinPort;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line read
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace app
