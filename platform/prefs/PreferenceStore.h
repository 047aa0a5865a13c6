#pragma once
// One copy's view of the preference file ("prefs.json" in a data folder). Several copies of the program
// may share the folder: a save takes an exclusive lock on the folder, reads the file again and writes
// back only the keys this copy changed, through a temporary file of its own renamed over the old one; a
// key whose value may grow in two copies at once (a list, a count) is merged with what the other saved.
// A file that was read and does not parse is set aside (never deleted); a file that cannot be opened
// leaves the store working in memory only. Either way the player is told once (TakeNotices).
#include <chrono>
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

    // The longest a read or a save waits for another copy to let go of the folder.
    static constexpr std::chrono::milliseconds kDefaultLockWait{2000};

    // Makes the folder ready before a save: empty, or why it cannot hold the file.
    using Preparer = std::function<std::string()>;
    // The value to save when another copy changed the key since this one read it: from the value
    // found in the file and this copy's value.
    using Merge = std::function<nlohmann::json(const nlohmann::json& saved, const nlohmann::json& mine)>;

    // Without a preparer, a save makes the folder when it is missing.
    explicit PreferenceStore(std::filesystem::path folder, Preparer prepare = {});

    const nlohmann::json& values();
    // The stored value of a key, whatever its type.
    std::optional<nlohmann::json> Get(const std::string& key);
    // Changes the value in memory and marks the key for the next save; with a merge, a value another copy
    // saved meanwhile is merged rather than overwritten.
    void Set(const std::string& key, nlohmann::json value, Merge merge = {});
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

    // For every store of the process (tests shorten it).
    static void SetLockWait(std::chrono::milliseconds wait);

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
    struct Change {
        std::optional<nlohmann::json> value;  // nothing: deleted
        // The key's value in the file when this copy last read or wrote it (nothing: it had none).
        std::optional<nlohmann::json> base;
        Merge merge;
    };
    // Keys set or deleted since the last save that went through.
    std::map<std::string, Change> changes_;
    bool clearedAll_ = false;
    bool savingAllowed_ = true;
    bool failureNoticed_ = false;
    std::vector<std::string> notices_;
};

}  // namespace engine
