#pragma once
// The program's frame clock: the real time between one frame and the next, from SDL's high-resolution
// counter (the only place outside the window code that needs SDL).
#include <cstdint>

namespace engine {

class SdlClock {
public:
    SdlClock();
    // Seconds since the clock was made or last asked.
    float Lap();

private:
    uint64_t last_;
    double frequency_;
};

}  // namespace engine
