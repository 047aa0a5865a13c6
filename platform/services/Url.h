#pragma once
// Opening web pages (store pages, social pages, tutorial videos). Only http and https addresses are
// opened: anything else is refused and logged. Headless there is no opener until the program sets one.
#include <memory>
#include <string>

#include "platform/core/ScopedRestore.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlOpener.h"

namespace engine {

class Url {
public:
    // False (logged) when the address is refused, there is no opener, or the opener fails.
    static bool Open(const std::string& address);
    // An http:// or https:// address (any case) with a host, and no spaces or control characters.
    static bool IsWebAddress(const std::string& address);

    // Null (the start) leaves addresses unopened, only logged.
    static void SetProvider(std::shared_ptr<UrlOpener> provider);
    static std::shared_ptr<UrlOpener> provider();
    // The same for a scope: the previous provider comes back when the guard goes.
    static ScopedRestore UseProvider(std::shared_ptr<UrlOpener> provider) {
        return UseProviderOf<Url>(std::move(provider));
    }
    static void ResetProvider();
};

}  // namespace engine
