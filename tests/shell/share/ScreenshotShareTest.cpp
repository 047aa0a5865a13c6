/*
 * Runs ScreenshotShare from capture to cache file to share sheet, with a scripted capture in place
 * of the screen and a recording sheet in place of the real one. Each test sets up pictures or a
 * failure, shares as the start screen does, then looks at the return value, the file, the recorded
 * shares and the log. A step that fails has to return false, leave a log message and keep the
 * later steps from happening. The last test checks the texts against the addresses in a settings
 * file.
 */
#include "shell/share/ScreenshotShare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/DataFolders.h"
#include "platform/services/Settings.h"
#include "platform/services/Share.h"
#include "shell/share/ScreenCapture.h"
#include "tests/support/EngineFixture.h"

namespace {
// Hands out the pictures it is given, one per capture; empty once they run out.
class ScriptedCapture : public ScreenCapture {
public:
    std::vector<std::vector<unsigned char>> pictures;
    std::vector<unsigned char> CapturePng() override {
        // An empty vector stands for a failed capture, so a test that sets no pictures exercises
        // the failure path.
        if (pictures.empty()) return {};
        auto picture = pictures.front();
        pictures.erase(pictures.begin());
        return picture;
    }
};

// Fails by exception instead of by an empty result, to check that Capture logs the error and does
// not let it escape to the caller.
class ThrowingCapture : public ScreenCapture {
public:
    std::vector<unsigned char> CapturePng() override { throw std::runtime_error("no frame"); }
};

class ScreenshotShareTest : public testing_support::EngineFixture {
protected:
    // Settings, the share provider and the current capture are reached through static calls and
    // outlive a test, so they are set here and undone in TearDown. Unloading the settings keeps
    // values read by an earlier test out of this one.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Settings::Unload();
        engine::Share::SetProvider(sheet);
        ScreenCapture::SetCurrent(capture);
    }
    void TearDown() override {
        ScreenCapture::SetCurrent(nullptr);
        engine::Share::ResetProvider();
        engine::Settings::Unload();
        EngineFixture::TearDown();
    }
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // vector, not an error.
    std::vector<unsigned char> FileBytes() const {
        std::ifstream in(ScreenshotShare::FilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // What the start screen's routine does after the frame is drawn.
    bool ShareFromStartScreen() {
        // The picture is passed on even when it is empty: refusing it is left to WriteAndShare,
        // which then returns false.
        const auto picture = ScreenshotShare::Capture();
        return ScreenshotShare::WriteAndShare(picture, ScreenshotShare::StartScreenText());
    }

    // Shared pointers let the test keep its own handle after registering the object, to add
    // pictures or read the shares later.
    std::shared_ptr<engine::RecordingShare> sheet = std::make_shared<engine::RecordingShare>();
    std::shared_ptr<ScriptedCapture> capture = std::make_shared<ScriptedCapture>();
};
}  // namespace

TEST_F(ScreenshotShareTest, ThePictureGoesToTheCacheAndToTheShareSheetWithSubjectAndText) {
    capture->pictures = {{0x89, 'P', 'N', 'G', 1}};
    EXPECT_TRUE(ShareFromStartScreen());
    EXPECT_EQ(ScreenshotShare::FilePath(), dataFolder / "cache" / "shared img.png");
    EXPECT_EQ(FileBytes(), (std::vector<unsigned char>{0x89, 'P', 'N', 'G', 1}));
    // Fatal on purpose, since the lines below index the first share.
    ASSERT_EQ(sheet->shares().size(), 1u);
    EXPECT_EQ(sheet->shares()[0].filePath, ScreenshotShare::FilePath());
    EXPECT_EQ(sheet->shares()[0].subject, "I challenge you to beat my high score in Zuntavo");
    EXPECT_EQ(sheet->shares()[0].text, ScreenshotShare::StartScreenText());
}

TEST_F(ScreenshotShareTest, TwoSharesInARowOverwriteTheSameFile) {
    // The second picture is the shorter one: if the file were not truncated, the six old bytes
    // would read back as 9, 2, 3, 4, 5, 6 instead of 9 alone.
    capture->pictures = {{1, 2, 3, 4, 5, 6}, {9}};
    EXPECT_TRUE(ShareFromStartScreen());
    EXPECT_TRUE(ShareFromStartScreen());
    EXPECT_EQ(FileBytes(), std::vector<unsigned char>{9});
    ASSERT_EQ(sheet->shares().size(), 2u);
    EXPECT_EQ(sheet->shares()[0].filePath, sheet->shares()[1].filePath);
}

TEST_F(ScreenshotShareTest, AFailedCaptureIsLoggedAndNothingIsWrittenOrShared) {
    EXPECT_FALSE(ShareFromStartScreen());  // the capture has no picture
    ScreenCapture::SetCurrent(std::make_shared<ThrowingCapture>());
    EXPECT_NO_THROW(EXPECT_FALSE(ShareFromStartScreen()));
    EXPECT_TRUE(log.Contains("no frame"));
    // Third way to fail: no capture is registered at all. The log is not cleared in between, so
    // the messages of all three attempts can be checked together below.
    ScreenCapture::SetCurrent(nullptr);
    EXPECT_FALSE(ShareFromStartScreen());

    EXPECT_TRUE(log.Contains("could not be captured"));
    EXPECT_TRUE(log.Contains("no screen capture"));
    EXPECT_FALSE(std::filesystem::exists(ScreenshotShare::FilePath()));
    EXPECT_TRUE(sheet->shares().empty());
}

TEST_F(ScreenshotShareTest, AnUnwritableCacheIsLoggedAndNothingIsShared) {
    std::filesystem::create_directories(dataFolder);
    // A regular file at the cache path makes it impossible to create anything beneath it, whatever
    // rights the test runs with.
    std::ofstream(dataFolder / "taken") << "a file where the folder should be";
    engine::DataFolders::SetCache(dataFolder / "taken");
    capture->pictures = {{1}};
    EXPECT_FALSE(ShareFromStartScreen());
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_TRUE(sheet->shares().empty());
}

TEST_F(ScreenshotShareTest, AShareSheetThatFailsIsLoggedAndReported) {
    sheet->SetSucceeds(false);
    capture->pictures = {{1}};
    EXPECT_FALSE(ShareFromStartScreen());
    EXPECT_TRUE(log.Contains("could not be shared"));
    // The picture is written before the sheet is asked, so it stays in the cache when sharing
    // fails.
    EXPECT_TRUE(std::filesystem::exists(ScreenshotShare::FilePath()));
}

TEST_F(ScreenshotShareTest, TheTextsEndWithTheAddressesOfTheSettings) {
    std::filesystem::create_directories(engine::DataFolders::data());
    std::ofstream(engine::DataFolders::data() / "settings.json")
        << R"({"appWebPage":"https://zuntavo.example/app","makerWebPage":"https://maker.example"})";
    // Drops settings already in memory, so the texts below come from the file just written.
    engine::Settings::Unload();
    EXPECT_EQ(ScreenshotShare::StartScreenText(),
              "I challenge you to beat my high score in Zuntavo. Get the -Zuntavo- app from the link below. "
              "\nCheers\n\nhttps://zuntavo.example/app");
    EXPECT_EQ(ScreenshotShare::EndMenuText(),
              "I challenge you to beat my high score in -Kelvurra-. Get the Zuntavo app from the link below. "
              "\nCheers\n\nhttps://zuntavo.example/app");
    // The panel text uses makerWebPage, while the two share texts end with appWebPage.
    EXPECT_EQ(ScreenshotShare::EndMenuPanelText("Level 3 completed"),
              "Level 3 completed\nDownload at https://maker.example");
}
