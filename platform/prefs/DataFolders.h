#pragma once
// Where the program keeps what it saves (data) and what it may lose (cache); --data-dir moves the data.
#include <filesystem>

namespace engine {

class DataFolders {
public:
    // $XDG_DATA_HOME/partygames, else ~/.local/share/partygames, unless set.
    static std::filesystem::path data();
    // $XDG_CACHE_HOME/partygames, else ~/.cache/partygames, unless set.
    static std::filesystem::path cache();
    static void SetData(const std::filesystem::path& folder);
    static void SetCache(const std::filesystem::path& folder);
    // Forget any override (tests).
    static void ResetToDefaults();
};

}  // namespace engine
