#pragma once
// Writing a file so that nobody else's file is ever touched: a temporary file of a unique name made
// with exclusive creation (a name that exists, a symbolic link included, is never opened), written,
// flushed to storage and renamed over the target in one step.
#include <string>

namespace engine {

class ExclusiveFile {
public:
    // Opens a new file for writing (mode 0600) in the folder open at folderFd; -1 when the name exists
    // in any form, a link included.
    static int Create(int folderFd, const std::string& name);
    // A temporary name beside `name`, unique to this process and call.
    static std::string TemporaryName(const std::string& name);
    // Writes text to a fresh temporary file and renames it over `name`; empty, or what went wrong.
    static std::string WriteReplacing(int folderFd, const std::string& name, const std::string& text);
};

}  // namespace engine
