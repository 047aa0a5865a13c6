#pragma once
// An advert provider for tests: the test says which placements are ready and how each show ends;
// the provider keeps every call. Outcomes reach the listeners on the next frame, as a real service's.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdvertProvider.h"
#include "platform/services/AdvertResult.h"

namespace engine {

class RecordingAdverts : public AdvertProvider {
public:
    struct Initialization {
        std::string accountId;
        bool testMode = false;
        bool operator==(const Initialization&) const = default;
    };

    void SetReady(const std::string& placement, bool ready) { ready_[placement] = ready; }
    // How every later show of the placement ends (Finished unless set).
    void SetResult(const std::string& placement, AdvertResult result) { results_[placement] = result; }
    // Send a start event before the finish (on by default).
    void SetReportsStart(bool reportsStart) { reportsStart_ = reportsStart; }

    void Initialize(const std::string& accountId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    // A placement that is not ready ends Failed, after an error event.
    void Show(const std::string& placement) override;

    const std::vector<Initialization>& initializations() const { return initializations_; }
    // Every placement asked to show, in order (ready or not).
    const std::vector<std::string>& shows() const { return shows_; }
    void Clear() {
        initializations_.clear();
        shows_.clear();
    }

private:
    std::map<std::string, bool> ready_;
    std::map<std::string, AdvertResult> results_;
    bool reportsStart_ = true;
    std::vector<Initialization> initializations_;
    std::vector<std::string> shows_;
};

}  // namespace engine
