#pragma once
// Shared by the advert tests: a listener that writes down every event it hears.
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/Adverts.h"

namespace engine {
// Readable failure messages.
inline void PrintTo(const AdvertEvent& e, std::ostream* out) {
    static const char* kinds[] = {"Ready", "Error", "Start", "Finish"};
    *out << kinds[int(e.kind)] << "(" << e.placement;
    if (e.kind == AdvertEvent::Kind::Finish) *out << ", " << ToString(e.result);
    if (!e.message.empty()) *out << ", \"" << e.message << "\"";
    *out << ")";
}
}  // namespace engine

namespace adverts_test {

class RecordingListener : public engine::AdvertListener {
public:
    void OnAdvertReady(const std::string& placement) override { events.push_back(engine::AdvertEvent::Ready(placement)); }
    void OnAdvertError(const std::string& message) override { events.push_back(engine::AdvertEvent::Error(message)); }
    void OnAdvertStart(const std::string& placement) override { events.push_back(engine::AdvertEvent::Start(placement)); }
    void OnAdvertFinish(const std::string& placement, engine::AdvertResult result) override {
        events.push_back(engine::AdvertEvent::Finish(placement, result));
    }
    // Only the finishes, the events the advert wrapper acts on.
    std::vector<engine::AdvertEvent> Finishes() const {
        std::vector<engine::AdvertEvent> found;
        for (const auto& e : events)
            if (e.kind == engine::AdvertEvent::Kind::Finish) found.push_back(e);
        return found;
    }
    std::vector<engine::AdvertEvent> events;
};

}  // namespace adverts_test
