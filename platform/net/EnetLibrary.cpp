/*
 * Initialises ENet on the first call and keeps the outcome, so a failed start is not retried;
 * success schedules the shutdown at exit.
 */
#include "platform/net/EnetLibrary.h"

#include <enet/enet.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {

bool EnsureEnetStarted() {
    static const bool started = [] {
        if (enet_initialize() != 0) {
            Log::Error("Net: ENet did not start.");
            return false;
        }
        std::atexit(enet_deinitialize);
        return true;
    }();
    return started;
}

}  // namespace engine
