#pragma once
// Reading and writing the program's own files where someone else may have planted something: a read
// never blocks and takes only a regular file of bounded size (a FIFO or a device is refused unread), an
// append never follows a link at the file's name, and a write checks every write and the close.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

class DataFile {
public:
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    struct Contents {
        Status status = Status::Missing;
        std::string text;
        // Why it was not read, for a message (empty when read or missing).
        std::string problem;
    };

    // The whole file when it is a regular file of at most maxBytes.
    static Contents Read(const std::filesystem::path& file, size_t maxBytes);
    // A regular file opened for appending (made, private, when missing); -1 with the reason otherwise.
    static int OpenForAppend(const std::filesystem::path& file, std::string& problem);
    // Writes all of bytes to fd; false when any write fails.
    static bool WriteAll(int fd, std::span<const uint8_t> bytes);
    // Replaces the file's contents with bytes: empty, or what went wrong. A regular file left half
    // written is removed rather than kept as a truncated copy.
    static std::string WriteWhole(const std::filesystem::path& file, std::span<const uint8_t> bytes);
};

}  // namespace engine
