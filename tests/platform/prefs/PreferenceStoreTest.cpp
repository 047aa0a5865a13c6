// Two copies of the program on one data folder lose nothing; a killed writer leaves a whole file; a file
// that cannot be opened is left alone; a file nested too deep is set aside like any other bad file; a
// planted FIFO or device never blocks, and a lock another copy keeps is waited for only so long.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/FolderLockHolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pg_store_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder / PreferenceStore::kFileName, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }
    std::string FileText(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    nlohmann::json OnDisk() const { return nlohmann::json::parse(FileText(folder / PreferenceStore::kFileName)); }
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) found.push_back(entry.path());
        return found;
    }
    // Runs `body` in a child process and returns its exit status (-1 when it did not exit).
    template <class Body>
    int InChild(Body body) {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(body());
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    LogCapture log;
};
}  // namespace

TEST_F(PreferenceStoreTest, TwoCopiesSavingDifferentKeysKeepEachOthersUpdates) {
    PreferenceStore first(folder), second(folder);
    EXPECT_FALSE(first.Get("Juego39"));
    EXPECT_FALSE(second.Get("Tienda"));  // both have read the (missing) file before either saves

    first.Set("Juego39", R"({"nivelesSingleAcabados":1})");
    ASSERT_TRUE(first.Save());
    second.Set("Tienda", R"({"productosComprados":[0]})");
    ASSERT_TRUE(second.Save());
    first.Set("Juego42", R"({"nivelesSingleAcabados":3})");
    ASSERT_TRUE(first.Save());
    second.Delete("Juego42");  // a key the second copy never had: deleting it is still its change
    ASSERT_TRUE(second.Save());

    const nlohmann::json disk = OnDisk();
    EXPECT_EQ(disk.value("Juego39", ""), R"({"nivelesSingleAcabados":1})");
    EXPECT_EQ(disk.value("Tienda", ""), R"({"productosComprados":[0]})");
    EXPECT_FALSE(disk.contains("Juego42"));
    // A save also brings in what the other copy saved.
    EXPECT_TRUE(first.Get("Tienda"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PreferenceStoreTest, TwoProcessesSavingAtOnceLoseNothing) {
    constexpr int kKeys = 60;
    auto writer = [this](const char* prefix) {
        return [this, prefix] {
            PreferenceStore store(folder);
            for (int i = 0; i < kKeys; ++i) {
                store.Set(prefix + std::to_string(i), i);
                if (!store.Save()) return 1;
            }
            return 0;
        };
    };
    const pid_t a = ::fork();
    if (a == 0) ::_exit(writer("a")());
    const int b = InChild(writer("b"));
    int status = 0;
    ::waitpid(a, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(b, 0);
    const nlohmann::json disk = OnDisk();
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(disk.value("a" + std::to_string(i), -1), i);
        EXPECT_EQ(disk.value("b" + std::to_string(i), -1), i);
    }
}

TEST_F(PreferenceStoreTest, AWriterKilledMidSaveLeavesAWholeFile) {
    for (int round = 0; round < 8; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            PreferenceStore store(folder);
            const std::string padding(20000, 'x');
            for (int i = 0;; ++i) {
                store.Set("k" + std::to_string(i % 50), padding + std::to_string(i));
                store.Save();
            }
        }
        ::usleep(useconds_t(2000 + round * 1500));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (!fs::exists(folder / PreferenceStore::kFileName)) continue;
        EXPECT_NO_THROW(OnDisk()) << "round " << round;
    }
    PreferenceStore after(folder);
    after.Set("fresh", 1);
    EXPECT_TRUE(after.Save());
    EXPECT_TRUE(SetAsideFiles().empty());
    for (const auto& entry : fs::directory_iterator(folder))  // the dead writers' temporary files are gone
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PreferenceStoreTest, BadFilesAreSetAsideAndThePlayerToldWhere) {
    const std::string deep = "{\"Juego39\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text : {std::string("{ not json"), std::string("[1, 2]"), deep}) {
        std::ofstream(folder / PreferenceStore::kFileName) << text;
        PreferenceStore store(folder);
        EXPECT_FALSE(store.Get("Juego39"));
        const auto aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(FileText(aside[0]), text);
        const auto notices = store.TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(aside[0].string()), std::string::npos) << notices[0];
        EXPECT_TRUE(store.TakeNotices().empty());
        store.Set("fresh", 1);
        EXPECT_TRUE(store.Save());
        fs::remove(aside[0]);
    }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndNothingIsSaved) {
    const fs::path file = folder / PreferenceStore::kFileName;
    std::ofstream(file) << R"({"Juego39": "{\"nivelesSingleAcabados\":4}"})";
    ::chmod(file.c_str(), 0);
    ::chmod(folder.c_str(), 0777);
    // Run as an ordinary user, for whom the permission counts.
    const int status = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
        PreferenceStore store(folder);
        if (store.Get("Juego39")) return 11;
        if (store.savingAllowed()) return 12;
        if (store.TakeNotices().size() != 1 || !store.TakeNotices().empty()) return 13;
        store.Set("Juego39", "{}");
        if (store.Save()) return 14;
        if (store.TakeNotices().size() != 0) return 15;  // said once already
        return 0;
    });
    EXPECT_EQ(status, 0);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(OnDisk().value("Juego39", ""), R"({"nivelesSingleAcabados":4})");
    EXPECT_TRUE(SetAsideFiles().empty());
}

TEST_F(PreferenceStoreTest, AFolderThatCannotHoldTheFileFailsOnceOnScreen) {
    const fs::path notAFolder = folder / "plain-file";
    std::ofstream(notAFolder) << "x";
    PreferenceStore store(notAFolder, [&] { return "folder " + notAFolder.string() + " is not a folder"; });
    store.Set("Tienda", "{}");
    EXPECT_FALSE(store.Save());
    store.Set("Tienda", "{\"productosComprados\":[1]}");
    EXPECT_FALSE(store.Save());
    const auto notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("plain-file"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// A merged key takes in what another copy saved since this copy read it; when nobody else changed it,
// this copy's value is saved as it is, even a lower one.
TEST_F(PreferenceStoreTest, AMergedKeyIsMergedOnlyWithWhatAnotherCopySaved) {
    const PreferenceStore::Merge higher = [](const nlohmann::json& saved, const nlohmann::json& mine) {
        return saved.is_number() && mine.is_number() && saved > mine ? saved : mine;
    };
    PreferenceStore first(folder), second(folder);
    EXPECT_FALSE(second.Get("count"));  // read before the first copy saves
    first.Set("count", 1, higher);
    ASSERT_TRUE(first.Save());
    second.Set("count", 0, higher);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(OnDisk()["count"], 1);
    EXPECT_EQ(second.Get("count"), 1);
    // Now the second copy knows the saved 1: lowering it is its own change.
    second.Set("count", 0, higher);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(OnDisk()["count"], 0);
    // Two changes before a save are measured from what the file held before the first.
    first.Set("count", 5, higher);
    first.Set("count", 3, higher);
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(OnDisk()["count"], 3);
}

// Names planted where the preference file belongs: nothing blocks (each store runs in a child that a
// timer would stop), nothing is read, moved or saved, and the player is told once.
TEST_F(PreferenceStoreTest, AFifoADeviceOrAFolderAtTheFilesNameIsLeftAloneWithoutBlocking) {
    const fs::path file = folder / PreferenceStore::kFileName;
    const struct {
        const char* what;
        std::function<void()> plant;
    } planted[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { fs::create_directory(file); }},
    };
    for (const auto& p : planted) {
        p.plant();
        const int status = InChild([&] {
            ::alarm(10);
            PreferenceStore store(folder);
            if (store.Get("Juego39")) return 11;
            if (store.savingAllowed()) return 12;
            const auto notices = store.TakeNotices();
            if (notices.size() != 1 || notices[0].find("not a regular file") == std::string::npos) return 13;
            store.Set("Juego39", "{}");
            if (store.Save() || !store.TakeNotices().empty()) return 14;
            return 0;
        });
        EXPECT_EQ(status, 0) << p.what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << p.what;
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file))) << p.what;
        EXPECT_TRUE(SetAsideFiles().empty()) << p.what;
        fs::remove(file);
    }
}

TEST_F(PreferenceStoreTest, AFileFarLargerThanAnyOfOursIsSetAsideUnread) {
    const fs::path file = folder / PreferenceStore::kFileName;
    {
        std::ofstream(file) << "{}";
    }
    fs::resize_file(file, PreferenceStore::kMaxFileBytes + 1);  // sparse: costs no disk
    PreferenceStore store(folder);
    EXPECT_TRUE(store.values().empty());
    ASSERT_EQ(SetAsideFiles().size(), 1u);
    const auto notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(log.Contains("larger than 16 MiB"));
    store.Set("fresh", 1);
    EXPECT_TRUE(store.Save());
}

// Another process holds the folder's lock and does not let go (stopped mid-save): a read goes on
// without it, a save gives up after the wait, says so once and keeps the change for the next save.
TEST_F(PreferenceStoreTest, AHeldLockIsWaitedForOnlyABoundedTime) {
    std::ofstream(folder / PreferenceStore::kFileName) << R"({"Juego39": "{\"nivelesSingleAcabados\":4}"})";
    PreferenceStore::SetLockWait(std::chrono::milliseconds(300));
    testing_support::FolderLockHolder holder(folder);
    ASSERT_TRUE(holder.holding());

    const auto start = std::chrono::steady_clock::now();
    PreferenceStore store(folder);
    EXPECT_EQ(store.Get("Juego39"), R"({"nivelesSingleAcabados":4})");
    store.Set("Tienda", R"({"productosComprados":[1]})");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3 * 0.3 + 1.0);
    const auto notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("another copy"), std::string::npos) << notices[0];

    holder.Release();
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk().value("Tienda", ""), R"({"productosComprados":[1]})");
    PreferenceStore::SetLockWait(PreferenceStore::kDefaultLockWait);
}
