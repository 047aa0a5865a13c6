#include "platform/prefs/PlayerPrefs.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/DataFolders.h"

namespace engine {
namespace {
struct Store {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves an unreadable file out of the way so nothing a player saved is ever deleted.
void SetAside(const std::filesystem::path& file, const std::string& reason) {
    std::filesystem::path aside = file;
    aside += ".unreadable-" + Timestamp();
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = file;
        aside += ".unreadable-" + Timestamp() + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Warning("Preferences file " + file.string() + " could not be read (" + reason + "); kept as " +
                 aside.string() + ", starting empty");
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    store.loaded = true;
    store.values = nlohmann::json::object();
    const auto file = PlayerPrefs::FilePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return store;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json parsed = nlohmann::json::parse(text.str());
        if (!parsed.is_object()) {
            SetAside(file, "not a JSON object");
            return store;
        }
        store.values = std::move(parsed);
    } catch (const nlohmann::json::exception& e) {
        SetAside(file, e.what());
    }
    return store;
}

void Changed() { PlayerPrefs::Save(); }
}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return DataFolders::data() / "prefs.json"; }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Loaded().values[key] = value;
    Changed();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
    Changed();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Loaded().values[key] = double(value);
    Changed();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    return it != values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    return it != values.end() && it->is_number_float() ? float(it->get<double>()) : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key) > 0) Changed();
}

void PlayerPrefs::DeleteAll() {
    Loaded().values = nlohmann::json::object();
    Changed();
}

bool PlayerPrefs::Save() {
    const auto file = FilePath();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const std::string text = Loaded().values.dump(2);
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        Log::Error("Preferences could not be saved to " + temporary.string());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                         fsync(fileno(out)) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        Log::Error("Preferences could not be written to " + temporary.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error("Preferences could not replace " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

void PlayerPrefs::Unload() { TheStore() = Store(); }

}  // namespace engine
