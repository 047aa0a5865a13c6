#pragma once
// The deployment settings of the program, read from settings.json in the data folder: the advert
// account and test flag, the web, store and social addresses, and the tutorial video ids.
// Every key has a built-in value; the program never writes the file.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    // Keys of settings.json.
    static constexpr const char* kAdvertAccountId = "advertAccountId";
    static constexpr const char* kAdvertTestMode = "advertTestMode";
    static constexpr const char* kAppWebPage = "appWebPage";
    static constexpr const char* kMakerWebPage = "makerWebPage";
    static constexpr const char* kOtherAppStorePage = "otherAppStorePage";
    static constexpr const char* kExternalGameStorePage = "externalGameStorePage";
    static constexpr const char* kFacebookPage = "facebookPage";
    static constexpr const char* kYoutubePage = "youtubePage";
    static constexpr const char* kInstagramPage = "instagramPage";
    static constexpr const char* kTwitterPage = "twitterPage";
    static constexpr const char* kTiktokPage = "tiktokPage";
    static constexpr const char* kVideoWatchPage = "videoWatchPage";
    static constexpr const char* kTutorialSingle025 = "tutorialSingle025";
    static constexpr const char* kTutorialDevice025 = "tutorialDevice025";
    // A settings file is a few hundred bytes; anything far larger (or not a regular file) is not read.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    // The value in the file, else the built-in one; a key that is not a setting reads empty (logged).
    static std::string Text(const std::string& key);
    static bool Flag(const std::string& key);
    // The maker's page on "facebook", "youtube", "instagram", "twitter" or "tiktok"; empty for any other name.
    static std::string SocialPage(const std::string& network);

    // Every setting with its built-in value, as the file would hold it.
    static const nlohmann::json& Defaults();
    // Looked up when the file is read, so a data folder set later is honoured.
    static std::filesystem::path FilePath();
    // Forgets what was read; the next question reads the file again.
    static void Unload();
};

}  // namespace engine
