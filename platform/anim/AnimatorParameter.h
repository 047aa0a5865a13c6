#pragma once
// A named value an animator's transitions read: a trigger (set until a transition uses it), a bool, a float or an int.
#include <string>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The value at the start (and after each reset); bools and triggers read it as non-zero.
    float defaultValue = 0.f;
};

const char* ToString(AnimatorParameterType type);

}  // namespace engine
