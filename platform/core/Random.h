#pragma once
// The engine's one uniform generator (xoshiro128**): ints in [a, b), floats in [a, b].
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static void InitFromEntropy();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive]; either end may come out.
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static uint32_t NextUInt();
    // How many draws have been made since the last seeding (tests count draws with it).
    static uint64_t drawCount();
};

}  // namespace engine
