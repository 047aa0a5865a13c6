#pragma once
// A way out of a state (or out of any state) into another: taken when all its conditions hold,
// and, with an exit time, only once the state has played that far.
#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace engine {

class AnimatorController;

class AnimatorTransition {
public:
    AnimatorTransition(AnimatorController& owner, std::string destination);

    // Adds a condition; a parameter it names that does not exist yet is declared with the implied type.
    AnimatorTransition& When(AnimatorCondition condition);
    // Waits for the state's normalised time: below 1 on a looping state, that point of every pass;
    // otherwise any time from that point on.
    AnimatorTransition& WithExitTime(float normalizedTime);
    // Lets an any-state transition restart the state it leads to (off by default, so a held bool
    // does not restart its state every frame).
    AnimatorTransition& AllowTransitionToSelf(bool allow = true);

    const std::string& destination() const { return destination_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    bool hasExitTime() const { return hasExitTime_; }
    float exitTime() const { return exitTime_; }
    bool canTransitionToSelf() const { return canTransitionToSelf_; }

private:
    friend class AnimatorController;
    AnimatorController* owner_;
    std::string destination_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1.f;
    bool canTransitionToSelf_ = false;
    // Index of the destination state once found; -1 while unresolved.
    mutable int destinationIndex_ = -1;
    mutable bool reportedMissing_ = false;
};

}  // namespace engine
