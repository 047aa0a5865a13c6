#pragma once
// Opens web pages in the desktop's browser through SDL; set it as the Url provider when a window runs.
#include <string>

#include "platform/services/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
public:
    // Refuses (and logs) anything but an http or https address, even when called directly.
    bool Open(const std::string& address) override;
};

}  // namespace engine
