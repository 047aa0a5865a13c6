#pragma once
// A provider that keeps every event in memory, so tests can check what was sent and in what order.
#include <vector>

#include "platform/services/AnalyticsProvider.h"

namespace engine {

class RecordingAnalytics : public AnalyticsProvider {
public:
    void CustomEvent(const AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
