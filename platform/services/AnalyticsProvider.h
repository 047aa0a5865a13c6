#pragma once
// Where analytics events go: a local file, a test recorder, or a remote service later.
#include "platform/services/AnalyticsEvent.h"

namespace engine {

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;
    virtual void CustomEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
