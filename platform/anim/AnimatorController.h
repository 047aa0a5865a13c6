#pragma once
// What an animator can do: its states, its parameters and the transitions from any state.
// Several animators may share one (clones of a template); each keeps its own time and values.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace engine {

class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // A new state; the first one made is where the animator starts. A name already taken is
    // reported and gives back the existing state.
    AnimatorState& AddState(const std::string& name, float length = 1.f, bool loop = false);
    AnimatorState* FindState(const std::string& name);
    const AnimatorState* FindState(const std::string& name) const;
    int StateIndex(const std::string& name) const;
    const AnimatorState& state(int index) const { return *states_[size_t(index)]; }
    int stateCount() const { return int(states_.size()); }
    void SetDefaultState(const std::string& name);
    // -1 while there are no states.
    int defaultStateIndex() const { return states_.empty() ? -1 : defaultState_; }

    // Declares a parameter; declaring it again with the same type only changes its default.
    void AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0.f);
    void AddTrigger(const std::string& name) { AddParameter(name, AnimatorParameterType::Trigger); }
    void AddBool(const std::string& name, bool defaultValue = false) {
        AddParameter(name, AnimatorParameterType::Bool, defaultValue ? 1.f : 0.f);
    }
    void AddFloat(const std::string& name, float defaultValue = 0.f) {
        AddParameter(name, AnimatorParameterType::Float, defaultValue);
    }
    void AddInteger(const std::string& name, int defaultValue = 0) {
        AddParameter(name, AnimatorParameterType::Int, float(defaultValue));
    }
    int ParameterIndex(const std::string& name) const;
    const AnimatorParameter& parameter(int index) const { return parameters_[size_t(index)]; }
    int parameterCount() const { return int(parameters_.size()); }

    // A transition tried from whichever state plays, before that state's own transitions.
    AnimatorTransition& AddAnyStateTransition(const std::string& destination);
    const std::vector<std::unique_ptr<AnimatorTransition>>& anyStateTransitions() const { return anyState_; }

    // The state a transition leads to, or -1 (reported once per transition) when there is no such state.
    int DestinationOf(const AnimatorTransition& transition) const;

private:
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::unordered_map<std::string, int> stateIndex_;
    int defaultState_ = 0;
    std::vector<AnimatorParameter> parameters_;
    std::unordered_map<std::string, int> parameterIndex_;
    std::vector<std::unique_ptr<AnimatorTransition>> anyState_;
};

}  // namespace engine
