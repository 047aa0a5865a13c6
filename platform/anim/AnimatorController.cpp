/*
 * Holds the states, parameters and any-state transitions that animators play from, and turns names
 * into indices. States and parameters are only ever appended, so an index, once given out, keeps
 * meaning the same entry. Transitions store their destination by name and are resolved here on
 * demand, which lets them be declared before the state they lead to.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

namespace engine {

AnimatorState& AnimatorController::AddState(const std::string& name, float length, bool loop) {
    if (AnimatorState* existing = FindState(name)) {
        Log::Warning("Animation state '" + name + "' is declared twice; the first one is kept");
        return *existing;
    }
    // Taken before the push, so the size is the index the new state is about to get.
    stateIndex_[name] = int(states_.size());
    // Each state sits in its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    states_.push_back(std::make_unique<AnimatorState>(*this, name, length, loop));
    return *states_.back();
}

AnimatorState* AnimatorController::FindState(const std::string& name) {
    const int index = StateIndex(name);
    return index < 0 ? nullptr : states_[size_t(index)].get();
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    const int index = StateIndex(name);
    return index < 0 ? nullptr : states_[size_t(index)].get();
}

int AnimatorController::StateIndex(const std::string& name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

void AnimatorController::SetDefaultState(const std::string& name) {
    const int index = StateIndex(name);
    if (index < 0) {
        Log::Warning("No animation state '" + name + "' to start in");
        return;
    }
    defaultState_ = index;
}

void AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    if (const int index = ParameterIndex(name); index >= 0) {
        AnimatorParameter& existing = parameters_[size_t(index)];
        // The first declared type wins; a mismatch changes neither type nor default.
        if (existing.type != type) {
            Log::Warning("Animator parameter '" + name + "' is a " + ToString(existing.type) + ", not a " +
                         ToString(type));
            return;
        }
        existing.defaultValue = defaultValue;
        return;
    }
    parameterIndex_[name] = int(parameters_.size());
    parameters_.push_back({name, type, defaultValue});
}

int AnimatorController::ParameterIndex(const std::string& name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& destination) {
    anyState_.push_back(std::make_unique<AnimatorTransition>(*this, destination));
    return *anyState_.back();
}

int AnimatorController::DestinationOf(const AnimatorTransition& transition) const {
    // The cached index cannot go stale because states are never removed or reordered.
    if (transition.destinationIndex_ >= 0) return transition.destinationIndex_;
    // A failed lookup leaves -1, so the next call searches again and finds a state added in the
    // meantime; only the warning is limited to once.
    transition.destinationIndex_ = StateIndex(transition.destination_);
    if (transition.destinationIndex_ < 0 && !transition.reportedMissing_) {
        transition.reportedMissing_ = true;
        Log::Warning("Animation transition leads to a state that does not exist: '" + transition.destination_ + "'");
    }
    return transition.destinationIndex_;
}

}  // namespace engine
