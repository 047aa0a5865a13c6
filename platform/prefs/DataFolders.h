#pragma once
// Where the program keeps what it saves (data) and what it may lose (cache); --data-dir moves the data.
// With neither HOME nor the XDG variables set, both fall back to a folder of the user's own in the
// system temporary folder, made private (0700) and refused when someone else owns it.
#include <filesystem>
#include <string>

namespace engine {

class DataFolders {
public:
    // $XDG_DATA_HOME/partygames, else ~/.local/share/partygames, unless set.
    static std::filesystem::path data();
    // $XDG_CACHE_HOME/partygames, else ~/.cache/partygames, unless set.
    static std::filesystem::path cache();
    static void SetData(const std::filesystem::path& folder);
    static void SetCache(const std::filesystem::path& folder);
    // True when the data folder was set (--data-dir, tests) rather than found from the environment.
    static bool dataWasSet();
    // Forget any override (tests).
    static void ResetToDefaults();

    // Makes the data folder when it is missing and checks that it can hold the saved files.
    // Empty when it can; else one line naming the folder and what is wrong with it.
    static std::string PrepareData();
    // The same for the cache folder.
    static std::string PrepareCache();
    // The fallback folder when the environment names no home: <temp>/partygames-<uid>.
    static std::filesystem::path PrivateFallback();
};

}  // namespace engine
