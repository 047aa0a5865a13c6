/*
 * Seeds and steps one generator whose four-word state and draw counter are shared by the static
 * methods. InitState spreads a 64-bit seed over the state, and the range methods scale words taken
 * from NextUInt, so the same seed and calls repeat the same sequence.
 */
#include "platform/core/Random.h"

#include <random>

namespace engine {
namespace {
uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
uint64_t draws = 0;

// k must stay within 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    state[0] = uint32_t(a); state[1] = uint32_t(a >> 32);
    state[2] = uint32_t(b); state[3] = uint32_t(b >> 32);
    // An all-zero state would be a fixed point: the xors, shift and rotation would keep yielding
    // zero.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
    draws = 0;
}

void Random::InitFromEntropy() {
    std::random_device device;
    InitState((uint64_t(device()) << 32) ^ device());
}

uint32_t Random::NextUInt() {
    ++draws;
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0]; state[3] ^= state[1];
    state[1] ^= state[2]; state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening before subtracting keeps extreme bounds from overflowing int. With bounds 0 and 10,
    // a draw of 0x80000000 gives 5.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Multiply-shift keeps the draw to one call; the bias is below 2^-32 per value.
    const uint64_t pick = (uint64_t(NextUInt()) * span) >> 32;
    return int(int64_t(minInclusive) + int64_t(pick));
}

// A float holds 24 bits exactly, and dividing by 2^24 - 1 lets the top draw reach 1.
float Random::value() { return float(NextUInt() >> 8) / float((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

uint64_t Random::drawCount() { return draws; }

}  // namespace engine
