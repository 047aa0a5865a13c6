#include "platform/prefs/PreferenceStore.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/DataFile.h"
#include "platform/prefs/ExclusiveFile.h"
#include "platform/prefs/LimitedJson.h"

namespace engine {
namespace {
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

// The data folder, open and locked for one reader or writer at a time; closing it unlocks. Another copy
// that holds the lock for longer than the wait (stopped mid-save) is not waited for.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) {
            error_ = std::strerror(errno);
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            timedOut_ = errno == EWOULDBLOCK;
            error_ = timedOut_ ? "another copy of the program has held the folder for over " +
                                     std::to_string(wait.count()) + " ms"
                               : std::string("cannot lock the folder: ") + std::strerror(errno);
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int fd() const { return fd_; }
    bool timedOut() const { return timedOut_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool timedOut_ = false;
    std::string error_;
};

std::chrono::milliseconds& LockWait() {
    static std::chrono::milliseconds wait = PreferenceStore::kDefaultLockWait;
    return wait;
}

// Temporary files are only made under the lock, so any found while holding it is a dead writer's.
void RemoveStaleTemporaries(int folderFd) {
    const int listing = ::dup(folderFd);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::string prefix = std::string(PreferenceStore::kFileName) + ".tmp";
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir))
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) stale.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : stale) ::unlinkat(folderFd, name.c_str(), 0);
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, Preparer prepare)
    : folder_(std::move(folder)), prepare_(std::move(prepare)) {}

PreferenceStore::ReadOutcome PreferenceStore::ReadFile(nlohmann::json& into, std::string& problem) const {
    DataFile::Contents contents = DataFile::Read(file(), kMaxFileBytes);
    switch (contents.status) {
        case DataFile::Status::Missing: return ReadOutcome::Missing;
        case DataFile::Status::Read: break;
        // Far too large to be ours: set aside like any file that does not read.
        case DataFile::Status::TooLarge: problem = contents.problem; return ReadOutcome::Unparsable;
        // A FIFO, a device or a folder is never read nor moved: it is left as it is.
        case DataFile::Status::NotRegular:
        case DataFile::Status::Failed: problem = contents.problem; return ReadOutcome::Unopenable;
    }
    const std::string& text = contents.text;
    std::optional<nlohmann::json> parsed = LimitedJson::Parse(text, &problem);
    if (!parsed) return ReadOutcome::Unparsable;
    if (!parsed->is_object()) {
        problem = "not a JSON object";
        return ReadOutcome::Unparsable;
    }
    into = std::move(*parsed);
    return ReadOutcome::Read;
}

void PreferenceStore::Load() {
    loaded_ = true;
    values_ = nlohmann::json::object();
    std::error_code error;
    if (!std::filesystem::exists(file(), error) && !error) return;
    // Under the lock, so a file being replaced by another copy is never taken for a bad one. A copy that
    // keeps the lock is not waited for: the file is only ever replaced whole, so it reads all the same.
    FolderLock lock(folder_, LockWait());
    if (lock.timedOut()) Log::Warning("Preferences in " + folder_.string() + ": " + lock.error() + "; read without it");
    std::string problem;
    switch (ReadFile(values_, problem)) {
        case ReadOutcome::Missing:
        case ReadOutcome::Read: break;
        case ReadOutcome::Unparsable: SetAside(problem); break;
        case ReadOutcome::Unopenable:
            StopSaving("The saved progress in " + file().string() + " could not be read (" + problem +
                       "). The game goes on without saving.");
            break;
    }
}

bool PreferenceStore::SetAside(const std::string& reason) {
    values_ = nlohmann::json::object();
    std::filesystem::path aside = file();
    aside += ".unreadable-" + Timestamp();
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error) || std::filesystem::is_symlink(aside, error); ++n) {
        aside = file();
        aside += ".unreadable-" + Timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file(), aside, error);
    if (error) {
        StopSaving("The saved progress in " + file().string() + " could not be read (" + reason +
                   ") nor moved aside (" + error.message() + "). The game goes on without saving.");
        return false;
    }
    Log::Warning("Preferences file " + file().string() + " could not be read (" + reason + "); kept as " +
                 aside.string() + ", starting empty");
    Notify("The saved progress could not be read. It was kept as " + aside.string() + " and the game starts afresh.");
    return true;
}

void PreferenceStore::StopSaving(const std::string& why) {
    savingAllowed_ = false;
    failureNoticed_ = true;
    Log::Warning(why);
    Notify(why);
}

void PreferenceStore::Notify(const std::string& message) { notices_.push_back(message); }

bool PreferenceStore::Fail(const std::string& message) {
    Log::Error("Preferences could not be saved to " + file().string() + ": " + message);
    if (!failureNoticed_) {
        failureNoticed_ = true;
        Notify("Progress could not be saved in " + folder_.string() + " (" + message +
               "). The game goes on without saving.");
    }
    return false;
}

const nlohmann::json& PreferenceStore::values() {
    if (!loaded_) Load();
    return values_;
}

std::optional<nlohmann::json> PreferenceStore::Get(const std::string& key) {
    const nlohmann::json& all = values();
    const auto it = all.find(key);
    if (it == all.end()) return std::nullopt;
    return *it;
}

void PreferenceStore::Set(const std::string& key, nlohmann::json value, Merge merge) {
    if (!loaded_) Load();
    Change change{value, std::nullopt, std::move(merge)};
    // The value of the file this copy knows: kept from the first change since the last save.
    if (const auto pending = changes_.find(key); pending != changes_.end()) change.base = pending->second.base;
    else if (const auto known = values_.find(key); known != values_.end()) change.base = *known;
    values_[key] = std::move(value);
    changes_[key] = std::move(change);
}

void PreferenceStore::Delete(const std::string& key) {
    if (!loaded_) Load();
    values_.erase(key);
    changes_[key] = Change{};
}

void PreferenceStore::SetLockWait(std::chrono::milliseconds wait) { LockWait() = wait; }

void PreferenceStore::DeleteAll() {
    if (!loaded_) Load();
    values_ = nlohmann::json::object();
    changes_.clear();
    clearedAll_ = true;
}

bool PreferenceStore::savingAllowed() {
    if (!loaded_) Load();
    return savingAllowed_;
}

std::vector<std::string> PreferenceStore::TakeNotices() {
    if (!loaded_) Load();
    return std::exchange(notices_, {});
}

bool PreferenceStore::Save() {
    if (!loaded_) Load();
    if (!savingAllowed_) return false;  // said once when the file turned out unreadable
    if (changes_.empty() && !clearedAll_) return true;
    if (prepare_) {
        if (std::string problem = prepare_(); !problem.empty()) return Fail(problem);
    } else {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
    }
    FolderLock lock(folder_, LockWait());
    if (lock.fd() < 0) return Fail(lock.error());
    RemoveStaleTemporaries(lock.fd());

    // Another copy may have saved since this one read the file: start from what is there now.
    nlohmann::json merged = nlohmann::json::object();
    std::string problem;
    switch (ReadFile(merged, problem)) {
        case ReadOutcome::Missing:
        case ReadOutcome::Read: break;
        case ReadOutcome::Unparsable:
            if (!SetAside(problem)) return false;
            merged = nlohmann::json::object();
            break;
        case ReadOutcome::Unopenable: return Fail("the file cannot be read again (" + problem + ")");
    }
    if (clearedAll_) merged = nlohmann::json::object();
    for (const auto& [key, change] : changes_) {
        if (!change.value) {
            merged.erase(key);
            continue;
        }
        // A value another copy saved since this one read it is merged with this copy's, not overwritten.
        const auto saved = merged.find(key);
        if (change.merge && saved != merged.end() && (!change.base || *saved != *change.base))
            merged[key] = change.merge(*saved, *change.value);
        else
            merged[key] = *change.value;
    }
    if (std::string written = ExclusiveFile::WriteReplacing(lock.fd(), kFileName, merged.dump(2)); !written.empty())
        return Fail(written);
    values_ = std::move(merged);
    changes_.clear();
    clearedAll_ = false;
    return true;
}

}  // namespace engine
