/*
 * Answers each settings question from two layers: a built-in JSON table and the values read once
 * from settings.json. Text and Flag both go through Lookup, which checks that the key exists in
 * the built-in table and only then asks FileValues, so the file is opened by the first valid
 * question. What was read stays in State() until Unload clears it. A missing, unreadable or
 * malformed file becomes an empty object, which leaves the built-in values in force.
 */
#include "platform/services/Settings.h"

#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/DataFile.h"
#include "platform/prefs/DataFolders.h"
#include "platform/prefs/LimitedJson.h"

namespace engine {
namespace {
// The built-in settings. The maker's own addresses are placeholders until a deployment's file sets them.
const nlohmann::json& BuiltIn() {
    // Each entry is a pair that starts with a string, which makes the JSON library build an object
    // and not an array. The type of a value here is also the type the file must use for that key.
    static const nlohmann::json table = {
        {Settings::kAdvertAccountId, ""},
        {Settings::kAdvertTestMode, false},
        {Settings::kAppWebPage, "https://example.com/zuntavo"},
        {Settings::kMakerWebPage, "https://example.com"},
        {Settings::kOtherAppStorePage, "https://example.com/tarvelo"},
        {Settings::kExternalGameStorePage, "https://example.com/tarvelo"},
        {Settings::kFacebookPage, "https://www.facebook.com/"},
        {Settings::kYoutubePage, "https://www.youtube.com/"},
        {Settings::kInstagramPage, "https://www.instagram.com/"},
        {Settings::kTwitterPage, "https://twitter.com/"},
        {Settings::kTiktokPage, "https://www.tiktok.com/"},
        {Settings::kVideoWatchPage, "https://www.youtube.com/watch?v="},
        {Settings::kTutorialSingle025, ""},
        {Settings::kTutorialDevice025, ""},
    };
    return table;
}

struct Loaded {
    bool read = false;
    nlohmann::json values = nlohmann::json::object();
};

Loaded& State() {
    static Loaded state;
    return state;
}

std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file) {
    const DataFile::Contents contents = DataFile::Read(file, Settings::kMaxFileBytes);
    // Having no file is an ordinary case, so unlike the other failures it is not logged.
    if (contents.status == DataFile::Status::Missing) return std::nullopt;
    if (contents.status != DataFile::Status::Read) {
        Log::Warning("Settings file " + file.string() + " is not read (" + contents.problem +
                     "); built-in settings are used");
        return std::nullopt;
    }
    std::string problem;
    std::optional<nlohmann::json> parsed = LimitedJson::Parse(contents.text, &problem);
    if (parsed && parsed->is_object()) return parsed;
    if (parsed)
        Log::Warning("Settings file " + file.string() + " is not a JSON object; built-in settings are used");
    else
        Log::Warning("Settings file " + file.string() + " could not be read (" + problem +
                     "); built-in settings are used");
    return std::nullopt;
}

const nlohmann::json& FileValues() {
    Loaded& state = State();
    if (!state.read) {
        // Set before reading, so a missing or rejected file is not tried again on every lookup;
        // only Unload allows another attempt.
        state.read = true;
        state.values = ReadFile(Settings::FilePath()).value_or(nlohmann::json::object());
    }
    return state.values;
}

// The file's value when it has the built-in value's type, else the built-in value.
const nlohmann::json* Lookup(const std::string& key) {
    // The built-in table decides which keys exist: an extra key in the file is never returned. The
    // result points into that table or into State().values, so it must not be kept across Unload.
    const auto builtIn = BuiltIn().find(key);
    if (builtIn == BuiltIn().end()) {
        Log::Error("Settings: there is no setting '" + key + "'");
        return nullptr;
    }
    const nlohmann::json& file = FileValues();
    const auto own = file.find(key);
    if (own == file.end()) return &*builtIn;
    // For example "advertTestMode": "true" holds a string where the table has a boolean, so the
    // built-in false is used.
    if (own->type() != builtIn->type()) {
        Log::Warning("Settings: '" + key + "' in " + Settings::FilePath().string() + " is not a " +
                     builtIn->type_name() + "; the built-in value is used");
        return &*builtIn;
    }
    return &*own;
}
}  // namespace

std::string Settings::Text(const std::string& key) {
    const nlohmann::json* value = Lookup(key);
    // Asking for a setting of another type gives an empty string, as an unknown key does:
    // Text("advertTestMode") is empty.
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

bool Settings::Flag(const std::string& key) {
    const nlohmann::json* value = Lookup(key);
    return value && value->is_boolean() && value->get<bool>();
}

std::string Settings::SocialPage(const std::string& network) {
    // "facebook" becomes the key "facebookPage", so these names must match the key constants. The
    // list also stops other keys from being reached: "appWeb" would otherwise find "appWebPage".
    // Case matters.
    for (const char* known : {"facebook", "youtube", "instagram", "twitter", "tiktok"})
        if (network == known) return Text(network + "Page");
    return {};
}

const nlohmann::json& Settings::Defaults() { return BuiltIn(); }
std::filesystem::path Settings::FilePath() { return DataFolders::data() / "settings.json"; }

void Settings::Unload() {
    State().read = false;
    State().values = nlohmann::json::object();
}

}  // namespace engine
