// The data folder: made when missing, refused with its name when it cannot hold files; without any home
// in the environment, a private folder of the user's own that someone else cannot plant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/prefs/DataFolders.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Sets or clears environment variables for one test and puts them back afterwards.
class Environment {
public:
    void Set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pg_folders_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        DataFolders::ResetToDefaults();
        fs::remove_all(root);
    }
    fs::path root;
};
}  // namespace

TEST_F(DataFoldersTest, UnusableFoldersAreNamedInOneLine) {
    std::ofstream(root / "a-file") << "x";
    for (const fs::path& folder : {root / "a-file", fs::path("/dev/null"), root / "a-file" / "below"}) {
        DataFolders::SetData(folder);
        const std::string problem = DataFolders::PrepareData();
        EXPECT_NE(problem.find(folder.string()), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
    DataFolders::SetData(root / "new" / "data");
    EXPECT_EQ(DataFolders::PrepareData(), "");
    EXPECT_TRUE(fs::is_directory(root / "new" / "data"));
}

TEST_F(DataFoldersTest, WithoutAHomeTheFallbackIsPrivateAndMustBeOurs) {
    Environment environment;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) environment.Set(name, nullptr);
    environment.Set("TMPDIR", root.c_str());
    const fs::path fallback = root / ("partygames-" + std::to_string(::geteuid()));
    EXPECT_EQ(DataFolders::data(), fallback);
    EXPECT_EQ(DataFolders::cache(), fallback);

    EXPECT_EQ(DataFolders::PrepareData(), "");
    struct stat info {};
    ASSERT_EQ(::stat(fallback.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(DataFolders::PrepareData(), "");  // ours already: fine

    // A name planted in the shared temporary folder: a link, or a folder of someone else.
    fs::remove(fallback);
    fs::create_directory(root / "elsewhere");
    fs::create_symlink(root / "elsewhere", fallback);
    EXPECT_NE(DataFolders::PrepareData(), "");
    fs::remove(fallback);
    if (::geteuid() == 0) {
        fs::create_directory(fallback);
        ASSERT_EQ(::chown(fallback.c_str(), 65534, 65534), 0);
        EXPECT_NE(DataFolders::PrepareData().find("another user"), std::string::npos);
    }
}
