#pragma once
// One copy's view of the preference file ("prefs.json" in a data folder). Several copies of the program
// may share the folder: a save takes an exclusive lock on the folder, reads the file again and writes
// back only the keys this copy changed, through a temporary file of its own renamed over the old one.
// A file that was read and does not parse is set aside (never deleted); a file that cannot be opened
// leaves the store working in memory only. Either way the player is told once (TakeNotices).
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    // A preference file is a few kilobytes; anything far larger is not ours.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    // Makes the folder ready before a save: empty, or why it cannot hold the file.
    using Preparer = std::function<std::string()>;

    // Without a preparer, a save makes the folder when it is missing.
    explicit PreferenceStore(std::filesystem::path folder, Preparer prepare = {});

    const nlohmann::json& values();
    // The stored value of a key, whatever its type.
    std::optional<nlohmann::json> Get(const std::string& key);
    // Changes the value in memory and marks the key for the next save.
    void Set(const std::string& key, nlohmann::json value);
    void Delete(const std::string& key);
    void DeleteAll();
    // Merges this copy's changes into the file; false (logged) when they could not be written, in
    // which case they stay pending for the next save.
    bool Save();

    // False once the file turned out unreadable: the run goes on without saving.
    bool savingAllowed();
    // Messages for the player, each handed out once.
    std::vector<std::string> TakeNotices();
    std::filesystem::path file() const { return folder_ / kFileName; }

private:
    enum class ReadOutcome { Missing, Read, Unparsable, Unopenable };
    ReadOutcome ReadFile(nlohmann::json& into, std::string& problem) const;
    void Load();
    // Moves an unparsable file aside; false (and saving stops) when it could not be moved.
    bool SetAside(const std::string& reason);
    void StopSaving(const std::string& why);
    void Notify(const std::string& message);
    bool Fail(const std::string& message);

    std::filesystem::path folder_;
    Preparer prepare_;
    bool loaded_ = false;
    nlohmann::json values_ = nlohmann::json::object();
    // Keys set (a value) or deleted (nothing) since the last save that went through.
    std::map<std::string, std::optional<nlohmann::json>> changes_;
    bool clearedAll_ = false;
    bool savingAllowed_ = true;
    bool failureNoticed_ = false;
    std::vector<std::string> notices_;
};

}  // namespace engine
