#include "platform/prefs/DataFolders.h"

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path dataOverride;
std::filesystem::path cacheOverride;

std::filesystem::path FromEnvironment(const char* variable, const char* homeFallback) {
    if (const char* value = std::getenv(variable); value && *value) return std::filesystem::path(value) / "partygames";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / homeFallback / "partygames";
    return std::filesystem::temp_directory_path() / "partygames";
}
}  // namespace

std::filesystem::path DataFolders::data() {
    return dataOverride.empty() ? FromEnvironment("XDG_DATA_HOME", ".local/share") : dataOverride;
}

std::filesystem::path DataFolders::cache() {
    return cacheOverride.empty() ? FromEnvironment("XDG_CACHE_HOME", ".cache") : cacheOverride;
}

void DataFolders::SetData(const std::filesystem::path& folder) { dataOverride = folder; }
void DataFolders::SetCache(const std::filesystem::path& folder) { cacheOverride = folder; }
void DataFolders::ResetToDefaults() {
    dataOverride.clear();
    cacheOverride.clear();
}

}  // namespace engine
