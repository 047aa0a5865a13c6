/*
 * Chooses the data and cache folders and makes them ready for use. An override wins, then the XDG
 * variable, then HOME, then a folder in the system's temporary one. The lookup runs anew on each
 * call and creates nothing; the Prepare functions repeat it, then make and check the folder, with
 * stricter checks for the temporary fallback.
 */
#include "platform/prefs/DataFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
// An empty path means no override, so setting an empty folder brings back the lookup in the
// environment.
std::filesystem::path dataOverride;
std::filesystem::path cacheOverride;

// Has to agree with FromEnvironment on which variables count and that an empty one is unset;
// otherwise Prepare would apply the wrong checks to the folder.
bool HasEnvironmentHome(const char* variable) {
    for (const char* name : {variable, "HOME"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// With HOME=/home/u and no XDG_DATA_HOME, data becomes /home/u/.local/share/partygames; with
// XDG_DATA_HOME=/srv/d it is /srv/d/partygames.
std::filesystem::path FromEnvironment(const char* variable, const char* homeFallback) {
    if (const char* value = std::getenv(variable); value && *value) return std::filesystem::path(value) / "partygames";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / homeFallback / "partygames";
    return DataFolders::PrivateFallback();
}

// The fallback folder sits where every user can create names: it must be a real folder of ours.
std::string EnsurePrivate(const std::filesystem::path& folder) {
    // Creating first and looking only on EEXIST leaves no gap between a check and the creation.
    if (::mkdir(folder.c_str(), 0700) == 0) return {};
    if (errno != EEXIST) return "folder " + folder.string() + " cannot be made: " + std::strerror(errno);
    struct stat info {};
    // lstat looks at the name itself, so a link fails the folder test below even when it leads to
    // a folder.
    if (::lstat(folder.c_str(), &info) != 0) return "folder " + folder.string() + ": " + std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "folder " + folder.string() + " is not a folder";
    if (info.st_uid != ::geteuid()) return "folder " + folder.string() + " belongs to another user";
    return {};
}

std::string Prepare(const std::filesystem::path& folder, bool fallback) {
    if (fallback) {
        if (std::string problem = EnsurePrivate(folder); !problem.empty()) return problem;
    } else {
        std::error_code error;
        // Makes missing parents too, and an existing folder is no error.
        std::filesystem::create_directories(folder, error);
        if (error) return "folder " + folder.string() + " cannot be made: " + error.message();
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return "folder " + folder.string() + ": " + std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "folder " + folder.string() + " is not a folder";
    // Creating a file in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "folder " + folder.string() + " cannot be written";
    return {};
}
}  // namespace

std::filesystem::path DataFolders::PrivateFallback() {
    // The user id keeps users of one temporary folder apart: user 1000 gets partygames-1000.
    return std::filesystem::temp_directory_path() / ("partygames-" + std::to_string(::geteuid()));
}

std::filesystem::path DataFolders::data() {
    return dataOverride.empty() ? FromEnvironment("XDG_DATA_HOME", ".local/share") : dataOverride;
}

std::filesystem::path DataFolders::cache() {
    return cacheOverride.empty() ? FromEnvironment("XDG_CACHE_HOME", ".cache") : cacheOverride;
}

std::string DataFolders::PrepareData() {
    return Prepare(data(), dataOverride.empty() && !HasEnvironmentHome("XDG_DATA_HOME"));
}

std::string DataFolders::PrepareCache() {
    return Prepare(cache(), cacheOverride.empty() && !HasEnvironmentHome("XDG_CACHE_HOME"));
}

void DataFolders::SetData(const std::filesystem::path& folder) { dataOverride = folder; }
void DataFolders::SetCache(const std::filesystem::path& folder) { cacheOverride = folder; }
bool DataFolders::dataWasSet() { return !dataOverride.empty(); }
void DataFolders::ResetToDefaults() {
    dataOverride.clear();
    cacheOverride.clear();
}

}  // namespace engine
