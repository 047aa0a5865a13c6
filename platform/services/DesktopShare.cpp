/*
 * Shares a file by logging its full path and opening its folder with xdg-open. Finding and
 * starting the program go through two replaceable functions, so the steps can run without starting
 * anything. Only a missing file counts as failure.
 */
#include "platform/services/DesktopShare.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/ProcessLauncher.h"

namespace engine {

DesktopShare::DesktopShare() : DesktopShare(&ProcessLauncher::FindOnPath, &ProcessLauncher::Start) {}

DesktopShare::DesktopShare(ProgramFinder finder, Launcher launcher)
    : finder_(std::move(finder)), launcher_(std::move(launcher)) {}

bool DesktopShare::Share(const std::filesystem::path& filePath, const std::string& subject, const std::string&) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(filePath, error);
    // A folder is refused like a missing file, since only regular files pass.
    if (error || !std::filesystem::is_regular_file(file, error)) {
        Log::Warning("Share: there is no file " + filePath.string() + " to share");
        return false;
    }
    Log::Message("Share: \"" + subject + "\" is ready to share at " + file.string());

    // The folder is absolute, so the file manager can never take it for an option.
    const std::filesystem::path program = finder_ ? finder_("xdg-open") : std::filesystem::path();
    // Without xdg-open, or without a finder, the logged path is the whole result and still counts
    // as success.
    if (program.empty()) return true;
    // For /data/shots/a.png the one argument is /data/shots.
    if (!launcher_ || !launcher_(program, {file.parent_path().string()}))
        Log::Warning("Share: the folder " + file.parent_path().string() + " could not be opened");
    return true;
}

}  // namespace engine
