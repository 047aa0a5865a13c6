#pragma once
// Starts helper programs (a file manager) safely: a full path and a fixed argument list, no shell,
// so nothing in an argument (spaces, quotes, ';', '$') is ever read as a command.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
public:
    // Starts the program and goes on; the child is reaped in the background. False (logged) when it
    // could not start.
    static bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    // Starts the program and waits for it: its exit status, or -1 when it could not start or did not exit.
    static int Run(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    // The full path of an executable of this name in a folder of PATH (empty and relative entries,
    // which hang on the current folder, are not searched); empty when there is none.
    static std::filesystem::path FindOnPath(const std::string& name);
};

}  // namespace engine
