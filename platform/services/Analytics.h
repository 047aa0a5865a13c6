#pragma once
// The analytics service: custom events with named parameters, sent to the current provider.
// Until a provider is set, events go to a LocalAnalytics (analytics.jsonl in the data folder).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ScopedRestore.h"
#include "platform/services/AnalyticsEvent.h"
#include "platform/services/AnalyticsProvider.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/RecordingAnalytics.h"

namespace engine {

class Analytics {
public:
    // Sends one event; a provider that throws is logged and the caller goes on.
    static void CustomEvent(const AnalyticsEvent& event);
    static void CustomEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
        CustomEvent(AnalyticsEvent{name, std::move(parameters)});
    }

    // Null switches analytics off: events are dropped.
    static void SetProvider(std::shared_ptr<AnalyticsProvider> provider);
    static std::shared_ptr<AnalyticsProvider> provider();
    // The same for a scope: the previous provider comes back when the guard goes.
    static ScopedRestore UseProvider(std::shared_ptr<AnalyticsProvider> provider) {
        return UseProviderOf<Analytics>(std::move(provider));
    }
    // Back to the default local provider (tests).
    static void ResetProvider();
};

}  // namespace engine
