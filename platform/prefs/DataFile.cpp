/*
 * Reads and writes files through POSIX descriptors, checking the type on the opened descriptor
 * because a name can change its meaning between two calls. The functions share no state, and they
 * report errors as text or a status instead of throwing system errors. A descriptor from
 * OpenForAppend belongs to the caller, who can pass it to WriteAll and must close it.
 */
#include "platform/prefs/DataFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
// Must run before any other call that may change errno, close included.
std::string Reason() { return std::strerror(errno); }

// The shift drops the remainder: 1572864 bytes read as "1 MiB", while 65536 stay "65536 bytes".
std::string Megabytes(size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}
}  // namespace

DataFile::Contents DataFile::Read(const std::filesystem::path& file, size_t maxBytes) {
    Contents result;
    // Looked at before it is opened, so that opening a device has no effect at all.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // ENOTDIR means that a parent in the path is a plain file, so nothing can exist there; it
        // counts as missing, like ENOENT.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = Status::Failed;
        result.problem = Reason();
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = Status::NotRegular;
        result.problem = "not a regular file";
        return result;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO put there since the look, and O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? Status::Missing : Status::Failed;
        if (result.status == Status::Failed) result.problem = Reason();
        return result;
    }
    // The name may have been swapped between the look and the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = Status::NotRegular;
        result.problem = "not a regular file";
        return result;
    }
    // A file of exactly maxBytes is accepted. This check spares reading a file already known to be
    // too large.
    if (size_t(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = Status::TooLarge;
        result.problem = "larger than " + Megabytes(maxBytes);
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = Status::Failed;
            result.problem = Reason();
            ::close(fd);
            result.text.clear();
            return result;
        }
        if (n == 0) break;
        result.text.append(buffer, size_t(n));
        // It may grow while it is read.
        if (result.text.size() > maxBytes) {
            ::close(fd);
            // The text can pass the limit by at most one buffer before this stops it, and it is
            // cleared so that no partial content gets out.
            result.status = Status::TooLarge;
            result.problem = "larger than " + Megabytes(maxBytes);
            result.text.clear();
            return result;
        }
    }
    ::close(fd);
    result.status = Status::Read;
    return result;
}

int DataFile::OpenForAppend(const std::filesystem::path& file, std::string& problem) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        // A FIFO with no reader answers ENXIO; a link at the name, ELOOP.
        problem = errno == ELOOP ? "it is a link" : errno == ENXIO ? "not a regular file" : Reason();
        return -1;
    }
    struct stat info {};
    // A FIFO that has a reader opens without an error, so the type still has to be checked.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = "not a regular file";
        return -1;
    }
    return fd;
}

bool DataFile::WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next pass offers 6
        // from offset 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for callers that turn errno
            // into a message.
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

std::string DataFile::WriteWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return Reason();
    struct stat info {};
    // Remembered so that a failed write to a device does not remove the device's name.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string problem;
    if (!WriteAll(fd, bytes)) problem = Reason();
    // Some write errors only show up at close; an earlier problem is kept since it came first.
    if (::close(fd) != 0 && problem.empty()) problem = Reason();
    if (!problem.empty() && regular) ::unlink(file.c_str());
    return problem;
}

}  // namespace engine
