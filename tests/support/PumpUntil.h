#pragma once
// Frames run against real sockets: between frames the other side of the socket gets a moment to answer.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Engine.h"

namespace testing_support {

// Runs frames of 1/60 s (as the fixtures step) until the condition holds or `seconds` of wall time are up; true when it held.
inline bool PumpUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Tick(1.f / 60.f);
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace testing_support
