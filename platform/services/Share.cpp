/*
 * Passes a file to the current provider and turns a refusal or an exception into a logged false,
 * so callers need no error handling of their own. The provider lives in one shared slot that
 * SetProvider, UseProvider and ResetProvider replace.
 */
#include "platform/services/Share.h"

#include <exception>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<ShareProvider>& Current() {
    // The desktop provider is made only on first use; a null stored later stays null, which is how
    // sharing is kept off.
    static std::shared_ptr<ShareProvider> current = std::make_shared<DesktopShare>();
    return current;
}
}  // namespace

bool Share::Open(const std::filesystem::path& filePath, const std::string& subject, const std::string& text) {
    // Keep our own reference: a provider may replace itself while it shares.
    std::shared_ptr<ShareProvider> current = Current();
    if (!current) {
        Log::Warning("Share: sharing is switched off; " + filePath.string() + " was not shared");
        return false;
    }
    try {
        if (current->Share(filePath, subject, text)) return true;
        Log::Warning("Share: " + filePath.string() + " could not be shared");
    } catch (const std::exception& e) {
        Log::Error("Share: " + filePath.string() + " could not be shared: " + e.what());
    } catch (...) {
        Log::Error("Share: " + filePath.string() + " could not be shared");
    }
    return false;
}

void Share::SetProvider(std::shared_ptr<ShareProvider> provider) { Current() = std::move(provider); }
std::shared_ptr<ShareProvider> Share::provider() { return Current(); }
void Share::ResetProvider() { Current() = std::make_shared<DesktopShare>(); }

}  // namespace engine
