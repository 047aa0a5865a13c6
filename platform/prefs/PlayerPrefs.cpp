/*
 * Offers the preferences as static calls over one PreferenceStore, built on first access. Setters
 * change the store and save at once, while getters check the stored type and fall back to the
 * default. Unload drops the store, and the next call builds another.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <memory>

#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PreferenceStore.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Slot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// The store of the data folder, opened on first use.
PreferenceStore& Store() {
    auto& store = Slot();
    // The folder is looked up once, here. A later DataFolders::SetData changes FilePath() at once
    // but reaches the store only after Unload().
    if (!store) store = std::make_unique<PreferenceStore>(DataFolders::data(), &DataFolders::PrepareData);
    return *store;
}

void Changed(const std::string& key, nlohmann::json value) {
    Store().Set(key, std::move(value));
    // The result is dropped, but a change that could not be written stays pending in the store and
    // goes out with the next successful save.
    Store().Save();
}
}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return DataFolders::data() / PreferenceStore::kFileName; }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Changed(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Changed(key, value); }
// Widening to double is exact, so GetFloat narrows back to the same float.
void PlayerPrefs::SetFloat(const std::string& key, float value) { Changed(key, double(value)); }
void PlayerPrefs::SetJson(const std::string& key, const nlohmann::json& value) { Changed(key, value); }
void PlayerPrefs::SetMerged(const std::string& key, const nlohmann::json& value, Merge merge) {
    // The merge function runs inside Save(), and only when the file holds a value for the key that
    // differs from the one this copy knew.
    Store().Set(key, value, std::move(merge));
    Store().Save();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto value = Store().Get(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto value = Store().Get(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    const long long n = value->get<long long>();
    // A number such as 3000000000 does not fit an int and gives the default instead of wrapping
    // round.
    return n >= INT32_MIN && n <= INT32_MAX ? int(n) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto value = Store().Get(key);
    // Only a JSON float counts: a value stored with SetInt gives the default here.
    return value && value->is_number_float() ? float(value->get<double>()) : defaultValue;
}

std::optional<nlohmann::json> PlayerPrefs::GetJson(const std::string& key) { return Store().Get(key); }

bool PlayerPrefs::HasKey(const std::string& key) { return Store().values().contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Without this, deleting an absent key would still record a change and rewrite the file.
    if (!HasKey(key)) return;
    Store().Delete(key);
    Store().Save();
}

void PlayerPrefs::DeleteAll() {
    // The next save starts from an empty object, so keys that other copies saved meanwhile go as
    // well.
    Store().DeleteAll();
    Store().Save();
}

bool PlayerPrefs::Save() { return Store().Save(); }
bool PlayerPrefs::SavingAllowed() { return Store().savingAllowed(); }
std::vector<std::string> PlayerPrefs::TakeNotices() { return Store().TakeNotices(); }

void PlayerPrefs::Unload() { Slot().reset(); }

}  // namespace engine
