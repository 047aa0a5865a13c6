#pragma once
// Another process that takes a data folder's lock and keeps it, as a copy of the program stopped in the
// middle of a save would, until Release (or the holder goes).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

class FolderLockHolder {
public:
    // Returns once the other process holds the lock.
    explicit FolderLockHolder(const std::filesystem::path& folder) {
        int held[2];
        if (::pipe(held) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            ::flock(fd, LOCK_EX);
            char c = 'h';
            (void)!::write(held[1], &c, 1);
            for (;;) ::pause();
        }
        char c = 0;
        holding_ = pid_ > 0 && ::read(held[0], &c, 1) == 1;
        ::close(held[0]);
        ::close(held[1]);
    }
    ~FolderLockHolder() { Release(); }
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;

    bool holding() const { return holding_; }
    // The process ends, and the lock with it.
    void Release() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        holding_ = false;
    }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

}  // namespace testing_support
