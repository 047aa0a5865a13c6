// The preference store survives a restart, sets aside a file it cannot read, and shrugs off a torn save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// PlayerPrefs is static, so its state would leak from one test to the next. Process id and test
// name give separate folders to tests that run at the same time.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        DataFolders::SetData(folder);
        // Forgetting loaded values after the folder is switched makes the test's first access read
        // from the new folder.
        PlayerPrefs::Unload();
    }
    void TearDown() override {
        // Unload comes first, while the test's folder is still the current one, so the default
        // folder plays no part in it.
        PlayerPrefs::Unload();
        DataFolders::ResetToDefaults();
        fs::remove_all(folder);
    }
    void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    fs::path folder;
};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveANewStoreOnTheSameFolder) {
    PlayerPrefs::SetString("Juego39", R"({"nivelesSingleAcabados":3})");
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetFloat("volume", 0.5f);
    // Unload stands in for a restart: the reads after it can only succeed from what reached the
    // disk.
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetString("Juego39"), R"({"nivelesSingleAcabados":3})");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    // The default of -1 tells a missing key from a stored 42 or 0.
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
}

TEST_F(PlayerPrefsTest, WrongTypeReadsAsTheDefault) {
    PlayerPrefs::SetString("name", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("name", 1.5f), 1.5f);
}

TEST_F(PlayerPrefsTest, UnparsableFileIsSetAsideAndTheStoreStartsEmpty) {
    WriteFile(PlayerPrefs::FilePath(), "{ this is not json");
    LogCapture log;
    // This first access triggers the load, so the single warning must come from it.
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    bool keptAside = false;
    // The set-aside name ends in a part the test does not know, hence the search by prefix.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find("prefs.json.unreadable-") == 0) {
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            keptAside = text == "{ this is not json";
        }
    }
    EXPECT_TRUE(keptAside);
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFileFromAnInterruptedSaveDoesNoHarm) {
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::Unload();
    fs::path temporary = PlayerPrefs::FilePath();
    temporary += ".tmp";
    // The text breaks off inside a key and carries level 9, so reading it instead of the real file
    // would not give 4.
    WriteFile(temporary, "{\"level\": 9, \"tor");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    PlayerPrefs::SetInt("other", 1);
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    // The save of "other" has to clear the leftover away, not merely ignore it.
    EXPECT_FALSE(fs::exists(temporary));
}
