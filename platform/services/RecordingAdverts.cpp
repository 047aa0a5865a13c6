/*
 * Records each call and answers from what the test has set, posting outcomes to the same queue as
 * other providers. Readiness depends only on SetReady, not on Initialize.
 */
#include "platform/services/RecordingAdverts.h"

#include "platform/services/Adverts.h"

namespace engine {

void RecordingAdverts::Initialize(const std::string& accountId, bool testMode) {
    initializations_.push_back({accountId, testMode});
}

bool RecordingAdverts::IsReady(const std::string& placement) const {
    // Uses find, so asking about an unknown placement adds no entry.
    const auto it = ready_.find(placement);
    return it != ready_.end() && it->second;
}

void RecordingAdverts::Show(const std::string& placement) {
    // Recorded before the readiness check, so refused shows are listed too.
    shows_.push_back(placement);
    if (!IsReady(placement)) {
        Adverts::Post(AdvertEvent::Error("'" + placement + "' is not ready"));
        Adverts::Post(AdvertEvent::Finish(placement, AdvertResult::Failed));
        return;
    }
    const auto it = results_.find(placement);
    // The start event is optional; the finish always follows.
    if (reportsStart_) Adverts::Post(AdvertEvent::Start(placement));
    Adverts::Post(AdvertEvent::Finish(placement, it == results_.end() ? AdvertResult::Finished : it->second));
}

}  // namespace engine
