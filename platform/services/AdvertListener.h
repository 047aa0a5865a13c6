#pragma once
// What the advertising service tells its listeners; always called on the frame loop's thread.
// A listener disconnects itself when destroyed, so the service never calls a dead one.
#include <string>

#include "platform/services/AdvertResult.h"

namespace engine {

class AdvertListener {
public:
    AdvertListener() = default;
    AdvertListener(const AdvertListener&) = delete;
    AdvertListener& operator=(const AdvertListener&) = delete;
    virtual ~AdvertListener();

    virtual void OnAdvertReady(const std::string& placement) { (void)placement; }
    virtual void OnAdvertError(const std::string& message) { (void)message; }
    virtual void OnAdvertStart(const std::string& placement) { (void)placement; }
    virtual void OnAdvertFinish(const std::string& placement, AdvertResult result) = 0;

    bool isConnected() const { return connected_; }

private:
    // The service's side of the connection (Adverts.cpp).
    friend struct AdvertListenerLink;
    bool connected_ = false;
};

}  // namespace engine
