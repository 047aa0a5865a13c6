#pragma once
// The share sheet: offers a file with a subject and a text through the current provider.
// Until a provider is set, files go to a DesktopShare (logged, and their folder opened).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/ScopedRestore.h"
#include "platform/services/DesktopShare.h"
#include "platform/services/RecordingShare.h"
#include "platform/services/ShareProvider.h"

namespace engine {

class Share {
public:
    // False (logged) without a provider, or when the provider fails or throws.
    static bool Open(const std::filesystem::path& filePath, const std::string& subject, const std::string& text);

    // Null switches sharing off.
    static void SetProvider(std::shared_ptr<ShareProvider> provider);
    static std::shared_ptr<ShareProvider> provider();
    // The same for a scope: the previous provider comes back when the guard goes.
    static ScopedRestore UseProvider(std::shared_ptr<ShareProvider> provider) {
        return UseProviderOf<Share>(std::move(provider));
    }
    // Back to the default desktop provider (tests).
    static void ResetProvider();
};

}  // namespace engine
