#pragma once
// Sharing on a desktop: there is no share sheet, so the file's place is logged and its folder is
// opened in the file manager when xdg-open is installed (the folder passed as one argument, no shell).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/ShareProvider.h"

namespace engine {

class DesktopShare : public ShareProvider {
public:
    using ProgramFinder = std::function<std::filesystem::path(const std::string& name)>;
    using Launcher = std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& arguments)>;

    // Finds xdg-open on PATH and starts it with ProcessLauncher.
    DesktopShare();
    DesktopShare(ProgramFinder finder, Launcher launcher);

    // False (logged) when the file is not there; a folder that cannot be opened is only logged.
    bool Share(const std::filesystem::path& filePath, const std::string& subject, const std::string& text) override;

private:
    ProgramFinder finder_;
    Launcher launcher_;
};

}  // namespace engine
