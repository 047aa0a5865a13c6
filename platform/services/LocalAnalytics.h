#pragma once
// Analytics kept on this machine: one JSON line per event appended to analytics.jsonl in the data folder.
// Only a regular file is appended to (never one behind a link at that name); a failure is said once.
#include <filesystem>

#include "platform/services/AnalyticsProvider.h"

namespace engine {

class LocalAnalytics : public AnalyticsProvider {
public:
    // A line reads {"event":name,"parameters":{...in order...},"time":"UTC ISO 8601"}.
    void CustomEvent(const AnalyticsEvent& event) override;

    // Looked up at every event, so a data folder set later is honoured.
    static std::filesystem::path FilePath();
    // The line written for an event, without its newline (the time is passed in for tests).
    static std::string Line(const AnalyticsEvent& event, const std::string& utcTime);

private:
    bool warned_ = false;
};

}  // namespace engine
