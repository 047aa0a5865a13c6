/*
 * Replaces a file by writing a complete new one beside it and renaming that over the old name, so
 * a reader finds either the old content or the new. Every step works relative to the caller's open
 * folder descriptor, which is not closed here.
 */
#include "platform/prefs/ExclusiveFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace engine {
namespace {
std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

int ExclusiveFile::Create(int folderFd, const std::string& name) {
    // O_EXCL makes the call fail with EEXIST when the name is taken, and WriteReplacing relies on
    // that to try another name.
    return ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

std::string ExclusiveFile::TemporaryName(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    char suffix[64];
    // The process id separates running processes, the counter separates calls within one, and the
    // random part avoids leftovers of an earlier process with the same id.
    std::snprintf(suffix, sizeof(suffix), ".tmp-%ld-%u-%08x", long(::getpid()), counter++, unsigned(entropy()));
    return name + suffix;
}

std::string ExclusiveFile::WriteReplacing(int folderFd, const std::string& name, const std::string& text) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporaryName(name);
        fd = Create(folderFd, temporary);
        // Only a taken name is worth another try; other errors would just repeat.
        if (fd < 0 && errno != EEXIST) return Reason("cannot make a temporary file");
    }
    if (fd < 0) return "cannot make a temporary file of a new name";
    size_t done = 0;
    bool written = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        done += size_t(n);
    }
    std::string problem;
    // The data is flushed before the rename, or a crash could leave the final name on content that
    // never reached storage.
    if (!written) problem = Reason("cannot write the temporary file");
    else if (::fsync(fd) != 0) problem = Reason("cannot flush the temporary file");
    if (::close(fd) != 0 && problem.empty()) problem = Reason("cannot close the temporary file");
    if (problem.empty() && ::renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) != 0)
        problem = Reason("cannot replace the file");
    // The target has not been replaced at this point, so only the temporary file has to go.
    if (!problem.empty()) {
        ::unlinkat(folderFd, temporary.c_str(), 0);
        return problem;
    }
    ::fsync(folderFd);  // the rename itself reaches storage
    return {};
}

}  // namespace engine
