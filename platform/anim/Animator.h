#pragma once
// Plays a state machine on its object: moves the current state's time on each frame, fires its
// events, follows transitions when their conditions hold, and shows the state's pictures, colour and scale.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

enum class AnimatorUpdateMode {
    // Game time: stands still at time scale 0.
    Normal,
    // Real time: goes on while the game is paused.
    UnscaledTime,
};

class Animator : public Component {
public:
    // States, parameters and transitions; may be shared by several animators.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The controller to build on (made here when there is none yet).
    AnimatorController& EditController();
    AnimatorState& AddState(const std::string& name, float length = 1.f, bool loop = false) {
        return EditController().AddState(name, length, loop);
    }
    AnimatorTransition& AddAnyStateTransition(const std::string& destination) {
        return EditController().AddAnyStateTransition(destination);
    }

    // Jumps into a state at a point of it (beyond 1 on a looping state lands in a later pass);
    // the state's look is shown at once and its events from that point on fire as it plays.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.f);
    bool HasState(const std::string& stateName) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    // Moves the animation on by this many seconds (before speed): what each frame does.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Starts over from the controller: parameters at their defaults, in the default state.
    void Bind() const;
    // Binds on first use, when the controller was swapped, and catches up with states and
    // parameters added since.
    void EnsureBound() const;
    void Enter(int stateIndex, double normalizedTime) const;
    // Index of a parameter of this type; reports once (per name) a missing or mistyped one.
    int Parameter(const std::string& name, AnimatorParameterType type, const char* caller) const;
    void FireEvents(const AnimatorState& state, double from, double to, bool includeStart);
    bool TryTransitions(const AnimatorState& state, double from, double to, bool includeStart);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitReached(const AnimatorState& state, const AnimatorTransition& transition, double from, double to,
                     bool includeStart) const;
    void ApplyPose();
    void WarnOnce(const std::string& key, const std::string& text) const;

    // Per-animator play state: mutable because a first read binds the controller lazily.
    mutable std::shared_ptr<const AnimatorController> bound_;
    mutable std::vector<float> values_;
    mutable int current_ = -1;
    mutable double normalizedTime_ = 0;
    // The first step after entering a state also fires events sitting exactly at the entry point.
    mutable bool freshEntry_ = false;
    // Counts entries, so an event that changes state stops the events of the old one.
    mutable uint64_t entrySerial_ = 0;
    bool resetOnEnable_ = false;
    Ref<SpriteRenderer> renderer_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
