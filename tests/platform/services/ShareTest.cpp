/*
 * Checks sharing a file at three levels: the desktop provider, the Share service that hands over
 * to whichever provider is set, and the launcher that starts programs. The desktop provider gets
 * its program lookup and its launch as functions, so these tests answer the lookup from a flag and
 * record launches without opening a file manager. The launcher tests do start a real program,
 * touch. Paths contain spaces, quotes and shell signs, so a path that was split or interpreted on
 * the way would no longer match.
 */
#include "platform/services/Share.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ProcessLauncher.h"

namespace {
using engine::DesktopShare;
using engine::ProcessLauncher;

// A temporary folder per test, whose name is full of what a shell would act on.
class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pg_share_XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so afterwards pattern holds the
        // name of the folder made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder = root / "it's a \"folder\"; $(touch pwned) `id` & *";
        std::filesystem::create_directories(folder);
        file = folder / "shared img.png";
        std::ofstream(file) << "png";
    }
    void TearDown() override {
        // The provider is shared by the whole process, so one set by a test would otherwise stay
        // for the next.
        engine::Share::ResetProvider();
        std::error_code ignored;
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        std::filesystem::remove_all(root, ignored);
    }

    struct Launch {
        std::filesystem::path program;
        std::vector<std::string> arguments;
    };
    // A desktop provider whose file manager is recorded, not started.
    DesktopShare Desktop(bool hasXdgOpen, bool launches = true) {
        // An empty path means "not found", as it does for FindOnPath. The flags are copied into
        // the functions because those outlive this call; the launch function also holds the
        // fixture, so the provider must not outlive the test.
        return DesktopShare(
            [hasXdgOpen](const std::string& name) {
                return hasXdgOpen && name == "xdg-open" ? std::filesystem::path("/usr/bin/xdg-open")
                                                        : std::filesystem::path();
            },
            [this, launches](const std::filesystem::path& program, const std::vector<std::string>& arguments) {
                // Recorded before the result is given, so a launch that fails is listed as well.
                launched.push_back({program, arguments});
                return launches;
            });
    }

    std::filesystem::path root, folder, file;
    std::vector<Launch> launched;
    engine::LogCapture log;
};

class ThrowingShare : public engine::ShareProvider {
public:
    bool Share(const std::filesystem::path&, const std::string&, const std::string&) override {
        throw std::runtime_error("sheet crashed");
    }
};
}  // namespace

TEST_F(ShareTest, TheDesktopLogsTheFileAndOpensItsFolderAsOneArgument) {
    DesktopShare desktop = Desktop(true);
    EXPECT_TRUE(desktop.Share(file, "Subject", "Text"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].program, "/usr/bin/xdg-open");
    // Comparing the whole list shows that the folder is one argument, with no quotes added and no
    // option beside it.
    EXPECT_EQ(launched[0].arguments, (std::vector<std::string>{folder.string()}));
    EXPECT_TRUE(log.Contains(file.string()));
}

TEST_F(ShareTest, ARelativePathIsMadeFullSoItCannotReadAsAnOption) {
    const auto here = std::filesystem::current_path();
    // The working folder belongs to the whole process. It is put back before the first check, so a
    // failed ASSERT cannot leave later tests in a folder that is about to be removed.
    std::filesystem::current_path(folder);
    DesktopShare desktop = Desktop(true);
    // The parent of this bare name is an empty path, so the folder can be found only once the path
    // is made full.
    const bool shared = desktop.Share("shared img.png", "S", "T");
    std::filesystem::current_path(here);
    EXPECT_TRUE(shared);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].arguments, (std::vector<std::string>{folder.string()}));
}

TEST_F(ShareTest, WithoutAFileManagerTheFileIsOnlyLoggedAndStillShared) {
    DesktopShare desktop = Desktop(false);
    EXPECT_TRUE(desktop.Share(file, "S", "T"));
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(log.Contains(file.string()));
}

TEST_F(ShareTest, AFolderThatWillNotOpenIsLoggedButTheShareStands) {
    DesktopShare desktop = Desktop(true, false);
    EXPECT_TRUE(desktop.Share(file, "S", "T"));
    EXPECT_TRUE(log.Contains("could not be opened"));
}

TEST_F(ShareTest, AMissingFileIsNotSharedAndNothingIsStarted) {
    // This provider does find xdg-open, so an empty launch list is due to the check of the file.
    DesktopShare desktop = Desktop(true);
    EXPECT_FALSE(desktop.Share(folder / "missing.png", "S", "T"));
    EXPECT_FALSE(desktop.Share(folder, "S", "T"));  // a folder is not a file
    EXPECT_TRUE(launched.empty());
}

TEST_F(ShareTest, TheServiceReportsFailingSwitchedOffAndThrowingProviders) {
    auto recorder = std::make_shared<engine::RecordingShare>();
    engine::Share::SetProvider(recorder);
    EXPECT_TRUE(engine::Share::Open(file, "Subject", "Text"));
    EXPECT_EQ(recorder->shares(), (std::vector<engine::RecordingShare::Shared>{{file, "Subject", "Text"}}));

    recorder->SetSucceeds(false);
    EXPECT_FALSE(engine::Share::Open(file, "S", "T"));
    engine::Share::SetProvider(std::make_shared<ThrowingShare>());
    // The inner check runs inside the outer one, so an exception that got past the service would
    // be reported as a failure here. The service has to turn it into false and log its text.
    EXPECT_NO_THROW(EXPECT_FALSE(engine::Share::Open(file, "S", "T")));
    EXPECT_TRUE(log.Contains("sheet crashed"));
    engine::Share::SetProvider(nullptr);
    EXPECT_FALSE(engine::Share::Open(file, "S", "T"));
}

TEST_F(ShareTest, AStartedProgramGetsEachArgumentAsItStandsWithNoShell) {
    const std::filesystem::path touch = ProcessLauncher::FindOnPath("touch");
    ASSERT_FALSE(touch.empty());
    // The name has no slash, so it is one file in the folder. A shell would split it at the spaces
    // and the semicolon and create pwned2 in the working folder, which is looked for below.
    const std::filesystem::path made = folder / "a b; touch pwned2 $(id) `id` *.txt";
    EXPECT_EQ(ProcessLauncher::Run(touch, {made.string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(made));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 2);  // the picture and the one file touched
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned2"));
}

TEST_F(ShareTest, OnlyFullPathsAreStartedAndPathLookupsTakePlainNames) {
    EXPECT_EQ(ProcessLauncher::Run("touch", {"x"}), -1);
    EXPECT_FALSE(ProcessLauncher::Start(root / "no-such-program", {}));
    // Joined to a PATH entry such as /usr/bin this would reach a real program, so the empty result
    // comes from refusing a name with a slash in it.
    EXPECT_TRUE(ProcessLauncher::FindOnPath("../bin/touch").empty());
    EXPECT_TRUE(ProcessLauncher::FindOnPath("no-such-program-here").empty());
    EXPECT_TRUE(ProcessLauncher::FindOnPath("touch").is_absolute());
}
