/*
 * Checks how settings are read from a JSON file laid over built-in values, and what happens when
 * that file is absent, damaged or not a plain file. The first read loads the file and its result
 * is kept until Unload, so the tests write the file before they read or call Unload in between.
 * The fixture unloads at both ends of a test, which keeps one test's values out of the next.
 * Warnings are counted in the fixture's log, to show that a bad file is reported once and not on
 * each read.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/prefs/DataFolders.h"
#include "tests/support/EngineFixture.h"

namespace {
using engine::Settings;

class SettingsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Settings::Unload();
    }
    void TearDown() override {
        Settings::Unload();
        EngineFixture::TearDown();
    }
    // The folder is made first because an output stream does not create one and would fail without
    // a word. Binary mode keeps the bytes as given, which the comparison with FileText relies on,
    // and the temporary stream closes at the end of the statement, so the text is on disk before
    // the next read.
    void WriteFile(const std::string& text) {
        std::filesystem::create_directories(Settings::FilePath().parent_path());
        std::ofstream(Settings::FilePath(), std::ios::binary) << text;
    }
    // A file that cannot be opened also gives an empty text, so for an empty file only the count
    // of files in the folder shows that it is still there.
    std::string FileText() const {
        std::ifstream in(Settings::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every setting reads its built-in value.
    void ExpectDefaults() {
        // Walking the defaults themselves covers a new setting with no change here. Whatever is
        // not a boolean is read as text, so a default of another type, such as a number, would
        // make get<std::string> throw.
        for (const auto& [key, value] : Settings::Defaults().items()) {
            if (value.is_boolean()) EXPECT_EQ(Settings::Flag(key), value.get<bool>()) << key;
            else EXPECT_EQ(Settings::Text(key), value.get<std::string>()) << key;
        }
    }
};
}  // namespace

TEST_F(SettingsTest, WithoutAFileEverySettingHasItsBuiltInValue) {
    EXPECT_EQ(Settings::FilePath(), dataFolder / "data" / "settings.json");
    ExpectDefaults();
    // The loop compares the settings with Defaults and would pass whatever those hold; these two
    // lines pin actual values.
    EXPECT_FALSE(Settings::Flag(Settings::kAdvertTestMode));
    EXPECT_EQ(Settings::Text(Settings::kTutorialSingle025), "");
    EXPECT_FALSE(std::filesystem::exists(Settings::FilePath()));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SettingsTest, TheFileOverridesTheKeysItHoldsAndTheRestKeepTheirDefaults) {
    WriteFile(R"({"advertAccountId":"5123456","advertTestMode":true,
                  "tutorialSingle025":"abcDEF123","facebookPage":"https://www.facebook.com/maker",
                  "somethingElse":42})");
    EXPECT_EQ(Settings::Text(Settings::kAdvertAccountId), "5123456");
    EXPECT_TRUE(Settings::Flag(Settings::kAdvertTestMode));
    EXPECT_EQ(Settings::Text(Settings::kTutorialSingle025), "abcDEF123");
    EXPECT_EQ(Settings::SocialPage("facebook"), "https://www.facebook.com/maker");
    EXPECT_EQ(Settings::Text(Settings::kTutorialDevice025), Settings::Defaults()[Settings::kTutorialDevice025]);
    EXPECT_EQ(Settings::Text(Settings::kVideoWatchPage), Settings::Defaults()[Settings::kVideoWatchPage]);
}

TEST_F(SettingsTest, AValueOfTheWrongTypeIsLoggedAndTheDefaultUsed) {
    // The file is valid JSON, so it is judged value by value: a text is not turned into a flag nor
    // a number into a text, and the log names each key concerned.
    WriteFile(R"({"advertTestMode":"yes","appWebPage":7})");
    EXPECT_FALSE(Settings::Flag(Settings::kAdvertTestMode));
    EXPECT_EQ(Settings::Text(Settings::kAppWebPage), Settings::Defaults()[Settings::kAppWebPage]);
    EXPECT_TRUE(log.Contains("advertTestMode"));
    EXPECT_TRUE(log.Contains("appWebPage"));
}

class UnreadableSettingsTest : public SettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSettingsTest, IsLoggedTheDefaultsAreUsedAndTheFileIsLeftAlone) {
    const std::string text = GetParam();
    WriteFile(text);
    ExpectDefaults();
    EXPECT_TRUE(log.Contains("built-in settings are used"));
    EXPECT_EQ(FileText(), text);
    // Nothing is set aside or written next to it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Settings::FilePath().parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// The array, the quoted text and null all parse as JSON but are not objects, so a successful parse
// is not enough. The others are empty, cut short or not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableSettingsTest,
                         ::testing::Values("", "{\"advertTestMode\": true", "[1, 2]", "\"a text\"", "null",
                                           "\xff\xfe{}", "{\"advertAccountId\": \"unterminated}"));

TEST_F(SettingsTest, AnUnreadableFileIsLoggedOncePerRead) {
    // The brackets balance, so this text is wrong only in its type and in being nested 100000
    // deep, which a parser that calls itself for each level might not survive.
    const std::string deep = "{\"appWebPage\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text : {std::string("{oops"), deep}) {
        // Unload makes the next read go to the file, and clearing the log starts the count at
        // zero. Two settings are then read from one load, so a count of 1 shows that the second
        // read adds no warning.
        Settings::Unload();
        log.Clear();
        WriteFile(text);
        EXPECT_EQ(Settings::Text(Settings::kAppWebPage), "https://example.com/zuntavo");
        Settings::Text(Settings::kMakerWebPage);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

TEST_F(SettingsTest, OnlyTheFiveNetworksHaveSocialPages) {
    for (const char* network : {"facebook", "youtube", "instagram", "twitter", "tiktok"})
        EXPECT_EQ(Settings::SocialPage(network), Settings::Text(std::string(network) + "Page")) << network;
    // "appWeb" with "Page" added is the real setting appWebPage, so an empty answer shows that the
    // name is checked against the networks and not merely extended into a key.
    for (const char* other : {"myspace", "", "Facebook", "facebookPage", "appWeb"})
        EXPECT_EQ(Settings::SocialPage(other), "") << other;
}

TEST_F(SettingsTest, AKeyThatIsNotASettingReadsEmptyAndIsLogged) {
    EXPECT_EQ(Settings::Text("noSuchSetting"), "");
    EXPECT_FALSE(Settings::Flag("noSuchSetting"));
    EXPECT_TRUE(log.Contains("noSuchSetting"));
}

TEST_F(SettingsTest, TheFileIsReadAgainAfterUnloadFromTheDataFolderOfTheMoment) {
    // This read finds no file, and that outcome is kept too.
    EXPECT_EQ(Settings::Text(Settings::kAdvertAccountId), "");
    WriteFile(R"({"advertAccountId":"later"})");
    EXPECT_EQ(Settings::Text(Settings::kAdvertAccountId), "");  // kept from the first read
    Settings::Unload();
    EXPECT_EQ(Settings::Text(Settings::kAdvertAccountId), "later");

    // No file exists under the new folder. If the path were remembered from the earlier load,
    // "later" would come back here.
    engine::DataFolders::SetData(dataFolder / "elsewhere");
    Settings::Unload();
    EXPECT_EQ(Settings::Text(Settings::kAdvertAccountId), "");
}

// Planted in place of the file: a FIFO (that would block a read for ever), an endless device, a file far
// larger than any settings: none is read, the built-in settings are used and it is said once.
TEST_F(SettingsTest, AFifoADeviceOrAHugeFileIsNotReadAndSaidOnce) {
    const auto file = Settings::FilePath();
    std::filesystem::create_directories(file.parent_path());
    // ASSERT_EQ returns from the function it stands in, so inside a plant function it ends only
    // that function and not the test.
    const struct {
        const char* what;
        std::function<void()> plant;
        const char* said;
    } planted[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "not a regular file"},
        {"a huge file",
         [&] {
             WriteFile("{}");
             std::filesystem::resize_file(file, Settings::kMaxFileBytes + 1);
         },
         "larger than 16 MiB"},
    };
    for (const auto& p : planted) {
        p.plant();
        Settings::Unload();
        log.Clear();
        // The child tries the read first, under a ten second alarm: if it blocks, the signal ends
        // it and WIFEXITED is false. The child works on its own copy of memory, so the parent is
        // still unloaded with an empty log, and the one warning counted below comes from the
        // parent's own read.
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(10);
            Settings::Text(Settings::kAppWebPage);
            ::_exit(0);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << p.what << " blocked the read";
        ExpectDefaults();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << p.what;
        EXPECT_TRUE(log.Contains(p.said)) << p.what;
        // The name must be free for the next round, since a link cannot be created over an
        // existing file. This removes the link itself and not the device it points to.
        std::filesystem::remove(file);
    }
}
