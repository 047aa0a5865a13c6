/*
 * Turns differences of SDL's performance counter into seconds, subtracting as integers before
 * dividing so that large counts keep their precision.
 */
#include "platform/sdl/SdlClock.h"

#include <SDL_timer.h>

namespace engine {

SdlClock::SdlClock() : last_(SDL_GetPerformanceCounter()), frequency_(double(SDL_GetPerformanceFrequency())) {}

float SdlClock::Lap() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = float(double(now - last_) / frequency_);
    last_ = now;
    return seconds;
}

}  // namespace engine
