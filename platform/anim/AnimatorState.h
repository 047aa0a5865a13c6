#pragma once
// One state of an animator: how long a pass lasts, whether it loops, what it shows over its
// normalised time (pictures, colour, scale), the events it fires and the transitions out of it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorTransition.h"
#include "platform/anim/KeyframeTrack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace engine {

class AnimatorController;

struct AnimatorEvent {
    // Point of the pass, 0..1, at which the event fires.
    float normalizedTime;
    std::function<void(GameObject&)> call;
    // Shown in the log when the call fails.
    std::string label;
};

class AnimatorState {
public:
    AnimatorState(AnimatorController& owner, std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    // Seconds one pass takes at speed 1.
    float length() const { return length_; }
    // A length that is not positive is refused (logged) and the state keeps its old one.
    void SetLength(float seconds);
    bool loop;
    // Multiplies the animator's speed while this state plays.
    float speed = 1.f;

    // What the state shows: the sprite renderer's picture (held until the next key) and colour,
    // and the transform's local scale (both blended between keys). An empty track leaves its value alone.
    KeyframeTrack<Sprite> sprites;
    KeyframeTrack<Color> colors;
    KeyframeTrack<Vector3> scales;
    // Pictures one after the other, evenly spread over a pass.
    AnimatorState& SetSpriteSequence(const std::vector<Sprite>& frames);

    // Calls `call` with the animated object each time a pass reaches normalizedTime.
    AnimatorState& AddEvent(float normalizedTime, std::function<void(GameObject&)> call, std::string label = "");
    // Calls the method on every component of type C on the animated object; a missing receiver
    // is reported the first time only, as the event may fire every pass.
    template <class C> AnimatorState& AddEvent(float normalizedTime, void (C::*method)(), std::string label = "") {
        std::string shown = label.empty() ? name_ + " event" : label;
        return AddEvent(
            normalizedTime,
            [method, shown, reported = false](GameObject& object) mutable {
                const std::vector<C*> receivers = object.GetComponents<C>();
                if (receivers.empty() && !reported) {
                    reported = true;
                    Log::Warning("Animation event '" + shown + "' on '" + object.name + "' has no receiver");
                }
                for (C* receiver : receivers) (receiver->*method)();
            },
            shown);
    }
    // A deque, so an event that adds events to its own state does not move the one running.
    const std::deque<AnimatorEvent>& events() const { return events_; }

    // A transition out of this state; tried in the order they were added.
    AnimatorTransition& AddTransition(const std::string& destination);
    const std::vector<std::unique_ptr<AnimatorTransition>>& transitions() const { return transitions_; }

private:
    AnimatorController* owner_;
    std::string name_;
    float length_;
    std::deque<AnimatorEvent> events_;
    std::vector<std::unique_ptr<AnimatorTransition>> transitions_;
};

}  // namespace engine
