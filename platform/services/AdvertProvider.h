#pragma once
// An advertising service: the local card, a test recorder, or a remote service later.
// Providers report through Adverts::Post, never by calling listeners themselves.
#include <string>

namespace engine {

class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;
    virtual void Initialize(const std::string& accountId, bool testMode) = 0;
    // Whether an advert of this placement can be shown now.
    virtual bool IsReady(const std::string& placement) const = 0;
    // Starts showing an advert; the outcome arrives later as a finish event.
    virtual void Show(const std::string& placement) = 0;
    // Once per frame, on the frame loop's thread, before queued events are delivered.
    virtual void Update() {}
    // The engine is being torn down: drop any advert in progress without reporting it.
    virtual void Reset() {}
};

}  // namespace engine
