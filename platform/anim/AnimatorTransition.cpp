/*
 * Sets up a transition through chained calls, declaring on the owning controller the parameters
 * its conditions need.
 */
#include "platform/anim/AnimatorTransition.h"

#include "platform/anim/AnimatorController.h"

namespace engine {

AnimatorTransition::AnimatorTransition(AnimatorController& owner, std::string destination)
    : owner_(&owner), destination_(std::move(destination)) {}

AnimatorTransition& AnimatorTransition::When(AnimatorCondition condition) {
    // Checked first because AddParameter on an existing name would reset its default to 0. This
    // must come before the move below, which takes the name out of condition.
    if (owner_->ParameterIndex(condition.parameter) < 0) owner_->AddParameter(condition.parameter, condition.impliedType);
    conditions_.push_back(std::move(condition));
    return *this;
}

AnimatorTransition& AnimatorTransition::WithExitTime(float normalizedTime) {
    hasExitTime_ = true;
    exitTime_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::AllowTransitionToSelf(bool allow) {
    canTransitionToSelf_ = allow;
    return *this;
}

}  // namespace engine
