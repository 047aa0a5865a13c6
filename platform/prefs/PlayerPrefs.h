#pragma once
// The key-value preference store of the run: strings, ints and floats in "prefs.json" of the data
// folder. Every change is saved at once, merged with what other copies of the program saved meanwhile
// (see PreferenceStore).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    // The stored value, or the default when the key is missing or holds another type.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    // The stored value whatever its type, or nothing when the key is missing.
    static std::optional<nlohmann::json> GetJson(const std::string& key);
    // Stores a value as it is (to keep aside a value of an unexpected type), and saves.
    static void SetJson(const std::string& key, const nlohmann::json& value);
    // Stores a value that another copy of the program may have changed meanwhile, and saves: what that
    // copy saved is merged with this value (see PreferenceStore::Merge) rather than lost.
    using Merge = std::function<nlohmann::json(const nlohmann::json& saved, const nlohmann::json& mine)>;
    static void SetMerged(const std::string& key, const nlohmann::json& value, Merge merge);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the pending changes; false (and logged) when they could not be written.
    static bool Save();

    // False when the file could not be read: the run goes on without saving.
    static bool SavingAllowed();
    // What the player should be told about the saved data (set aside, unreadable, not saved), once each.
    static std::vector<std::string> TakeNotices();

    // The file behind the store: "prefs.json" in the data folder.
    static std::filesystem::path FilePath();
    // Drops what is in memory so the next access reads the file again (a new run, in tests).
    static void Unload();
};

}  // namespace engine
