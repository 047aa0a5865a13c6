#pragma once
// The key-value preference store: strings, ints and floats in one JSON file of the data folder.
// Every change is saved at once through a temporary file renamed over the old one.
#include <filesystem>
#include <string>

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
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store; false (and logged) when the file could not be written.
    static bool Save();

    // The file behind the store: "prefs.json" in the data folder.
    static std::filesystem::path FilePath();
    // Drops what is in memory so the next access reads the file again (a new run, in tests).
    static void Unload();
};

}  // namespace engine
