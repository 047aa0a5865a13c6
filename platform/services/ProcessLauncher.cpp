/*
 * Starts other programs directly through posix_spawn and collects their exit status. Start and Run
 * share the same spawning step: Start leaves the waiting to a detached thread, while Run blocks
 * its caller until the child ends. FindOnPath supplies the absolute path that both demand.
 */
#include "platform/services/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"

// POSIX leaves it to the program to declare this variable; passing it on gives the child our
// environment.
extern char** environ;

namespace engine {
namespace {
// posix_spawn rather than fork: safe in a program that already runs other threads (audio, reapers).
bool Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments, pid_t& pid) {
    if (!program.is_absolute()) {
        Log::Warning("Not started: '" + program.string() + "' is not a full path");
        return false;
    }
    std::vector<std::string> words;
    // By convention the first word is the program's own name, so /usr/bin/xdg-open gets
    // "xdg-open".
    words.push_back(program.filename().string());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only once the list is complete, because growing it could move the strings
    // and leave them dangling. The null after them marks the end for posix_spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        // posix_spawn returns its error code instead of setting errno.
        Log::Warning("Could not start " + program.string() + ": " + std::strerror(error));
        return false;
    }
    return true;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs, so that case tries again.
        if (errno != EINTR) return -1;
    }
    // An exit with code 3 gives 3; a child killed by a signal gives -1, which no exit code can
    // equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

bool ProcessLauncher::Start(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    if (!Spawn(program, arguments, pid)) return false;
    // A file manager may run for a long time: wait for it off the frame loop so it leaves no zombie.
    std::thread([pid] { WaitFor(pid); }).detach();
    // True means only that the child was started; how it ends is not reported.
    return true;
}

int ProcessLauncher::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    if (!Spawn(program, arguments, pid)) return -1;
    return WaitFor(pid);
}

std::filesystem::path ProcessLauncher::FindOnPath(const std::string& name) {
    // A name with a slash could lead out of the folder being searched.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::stringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        // With PATH "/usr/bin::bin:/opt/x", only /usr/bin and /opt/x are searched, in that order,
        // and the first match wins.
        if (folder.empty() || folder.front() != '/') continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code error;
        // Folders usually carry the execute permission too, so the file type is checked as well.
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

}  // namespace engine
