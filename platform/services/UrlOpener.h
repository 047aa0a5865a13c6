#pragma once
// What opens a web address: the desktop's browser (platform/sdl/SdlUrlOpener), or a test recorder.
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens an address that Url has already checked; false when it could not be opened.
    virtual bool Open(const std::string& address) = 0;
};

}  // namespace engine
