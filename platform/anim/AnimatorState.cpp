/*
 * Fills in a state: its pass length, pictures, events and outgoing transitions. The setters that
 * return the state can be chained, while AddTransition returns the new transition so that its
 * conditions can be chained instead.
 */
#include "platform/anim/AnimatorState.h"

#include "platform/anim/AnimatorController.h"

namespace engine {

// Starting at 1 gives SetLength something to keep: a state made with length 0 lasts one second.
AnimatorState::AnimatorState(AnimatorController& owner, std::string name, float length, bool loops)
    : loop(loops), owner_(&owner), name_(std::move(name)), length_(1.f) {
    SetLength(length);
}

// The negated test also refuses NaN, which a plain seconds <= 0 would let through.
void AnimatorState::SetLength(float seconds) {
    // A pass of no length would make normalised time infinite.
    if (!(seconds > 0)) {
        Log::Warning("Animation state '" + name_ + "' cannot last " + std::to_string(seconds) + " s; it keeps " +
                     std::to_string(length_) + " s");
        return;
    }
    length_ = seconds;
}

AnimatorState& AnimatorState::SetSpriteSequence(const std::vector<Sprite>& frames) {
    sprites.Clear();
    // Four frames get keys at 0, 0.25, 0.5 and 0.75, so the last is also held for a quarter.
    for (size_t i = 0; i < frames.size(); ++i) sprites.AddKey(float(i) / float(frames.size()), frames[i]);
    return *this;
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::function<void(GameObject&)> call, std::string label) {
    events_.push_back({normalizedTime, std::move(call), label.empty() ? name_ + " event" : std::move(label)});
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(const std::string& destination) {
    transitions_.push_back(std::make_unique<AnimatorTransition>(*owner_, destination));
    return *transitions_.back();
}

}  // namespace engine
