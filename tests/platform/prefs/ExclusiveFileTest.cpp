// A planted symbolic link is never followed: the temporary file is refused, the link's target untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/prefs/ExclusiveFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(ExclusiveFile, LinksAndExistingNamesAreNeverOpened) {
    std::string pattern = (fs::temp_directory_path() / "pg_exclusive_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path target = folder / "someone-elses-file";
    std::ofstream(target) << "precious";
    fs::create_symlink(target, folder / "planted");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);

    for (const char* name : {"planted", "dangling", "someone-elses-file"}) EXPECT_LT(ExclusiveFile::Create(dir, name), 0) << name;
    EXPECT_FALSE(fs::exists(folder / "nowhere"));

    // Replacing a name that is a link replaces the link, not what it points to.
    EXPECT_EQ(ExclusiveFile::WriteReplacing(dir, "planted", "mine"), "");
    EXPECT_FALSE(fs::is_symlink(folder / "planted"));
    EXPECT_EQ(Read(folder / "planted"), "mine");
    EXPECT_EQ(Read(target), "precious");
    EXPECT_NE(ExclusiveFile::TemporaryName("prefs.json"), ExclusiveFile::TemporaryName("prefs.json"));
    ::close(dir);
    fs::remove_all(folder);
}
