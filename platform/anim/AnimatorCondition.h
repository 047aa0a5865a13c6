#pragma once
// One test a transition makes of a parameter: a trigger set, a bool equal to a value, a number above or below a threshold.
#include <string>

#include "platform/anim/AnimatorParameter.h"

namespace engine {

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
    // The parameter type the condition declares when its parameter does not exist yet.
    AnimatorParameterType impliedType = AnimatorParameterType::Trigger;

    static AnimatorCondition Trigger(std::string parameter);
    static AnimatorCondition BoolIs(std::string parameter, bool value);
    static AnimatorCondition Greater(std::string parameter, float threshold);
    static AnimatorCondition Less(std::string parameter, float threshold);
    static AnimatorCondition Equals(std::string parameter, int value);
    static AnimatorCondition NotEqual(std::string parameter, int value);

    // Whether a parameter holding `value` passes (bools and triggers hold 0 or 1).
    bool Holds(float value) const;
};

}  // namespace engine
