/*
 * Hands each event to the current provider at once, inside the caller's own call; nothing is
 * queued. The provider sits in one shared slot that starts with a local one, and replacing it
 * affects the next event.
 */
#include "platform/services/Analytics.h"

#include <exception>

#include "platform/core/Log.h"

namespace engine {
namespace {
struct ProviderSlot {
    std::shared_ptr<AnalyticsProvider> current = std::make_shared<LocalAnalytics>();
};

ProviderSlot& Slot() {
    static ProviderSlot slot;
    return slot;
}
}  // namespace

void Analytics::CustomEvent(const AnalyticsEvent& event) {
    // Keep our own reference: a provider may replace itself while handling the event.
    std::shared_ptr<AnalyticsProvider> current = Slot().current;
    // A null provider means analytics is off, so the event is dropped without a log line.
    if (!current) return;
    try {
        current->CustomEvent(event);
    } catch (const std::exception& e) {
        Log::Error("Analytics event '" + event.name + "' failed: " + e.what());
    } catch (...) {
        Log::Error("Analytics event '" + event.name + "' failed");
    }
}

// An event still being handled keeps the old provider alive until it returns.
void Analytics::SetProvider(std::shared_ptr<AnalyticsProvider> provider) { Slot().current = std::move(provider); }
std::shared_ptr<AnalyticsProvider> Analytics::provider() { return Slot().current; }
void Analytics::ResetProvider() { Slot().current = std::make_shared<LocalAnalytics>(); }

}  // namespace engine
