/*
 * Builds the tests transitions run on parameters, and evaluates them. Each factory stores a mode,
 * a threshold and the type AnimatorTransition::When declares if the parameter is new; Holds later
 * compares the parameter's value, a float whatever its type, with that threshold.
 */
#include "platform/anim/AnimatorCondition.h"

namespace engine {

AnimatorCondition AnimatorCondition::Trigger(std::string parameter) {
    return {ConditionMode::If, std::move(parameter), 0.f, AnimatorParameterType::Trigger};
}
AnimatorCondition AnimatorCondition::BoolIs(std::string parameter, bool value) {
    // The wanted value picks the mode and the threshold goes unused: false gives IfNot, which
    // passes on 0.
    return {value ? ConditionMode::If : ConditionMode::IfNot, std::move(parameter), 0.f, AnimatorParameterType::Bool};
}
AnimatorCondition AnimatorCondition::Greater(std::string parameter, float threshold) {
    return {ConditionMode::Greater, std::move(parameter), threshold, AnimatorParameterType::Float};
}
AnimatorCondition AnimatorCondition::Less(std::string parameter, float threshold) {
    return {ConditionMode::Less, std::move(parameter), threshold, AnimatorParameterType::Float};
}
AnimatorCondition AnimatorCondition::Equals(std::string parameter, int value) {
    return {ConditionMode::Equals, std::move(parameter), float(value), AnimatorParameterType::Int};
}
AnimatorCondition AnimatorCondition::NotEqual(std::string parameter, int value) {
    return {ConditionMode::NotEqual, std::move(parameter), float(value), AnimatorParameterType::Int};
}

bool AnimatorCondition::Holds(float value) const {
    switch (mode) {
        case ConditionMode::If: return value != 0.f;
        case ConditionMode::IfNot: return value == 0.f;
        // Strict on both sides: with a threshold of 0.5, a value of exactly 0.5 passes neither
        // Greater nor Less.
        case ConditionMode::Greater: return value > threshold;
        case ConditionMode::Less: return value < threshold;
        case ConditionMode::Equals: return value == threshold;
        case ConditionMode::NotEqual: return value != threshold;
    }
    return false;
}

}  // namespace engine
