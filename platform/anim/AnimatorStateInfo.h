#pragma once
// What an animator is playing right now: the state's name, how far into it, its length.
#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Passes played so far: 0..1 during the first, beyond 1 once a looping state wraps or a
    // state that plays once has ended (its last pose stays).
    float normalizedTime = 0.f;
    // Seconds one pass takes.
    float length = 0.f;
    bool loop = false;
    // The state's own speed multiplier.
    float speed = 1.f;

    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
