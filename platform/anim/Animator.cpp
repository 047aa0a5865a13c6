/*
 * Plays a controller's states on a game object. Each Update turns elapsed time into progress
 * through the current state, fires the events passed on the way, tries the transitions and applies
 * the resulting sprite, colour and scale. Progress is counted in passes, so 2.25 is a quarter into
 * the third pass. Playing, parameter access and advancing first go through EnsureBound, which
 * rebinds when the controller has been swapped. entrySerial_ rises with each bind and state entry,
 * which tells a running step that an event has moved the animator elsewhere.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
// The passes k (k = 0, 1, ...) whose point k + at lies within (from, to], or [from, to] when
// includeStart; a state that plays once has only pass 0.
std::pair<double, double> PassesReaching(double at, double from, double to, bool loop, bool includeStart) {
    // Leaving out the start keeps an event on the border of two steps from firing twice. For a
    // point at 0.25 and a looping step from 0.5 to 2.3, first is 1 and last is 2, meaning 1.25 and
    // 2.25. When first exceeds last, no pass is reached.
    double first = includeStart ? std::ceil(from - at) : std::floor(from - at) + 1;
    double last = std::floor(to - at);
    first = std::max(first, 0.0);
    if (!loop) last = std::min(last, 0.0);
    return {first, last};
}

// Where in a pass the state's look is taken from.
float PosePoint(const AnimatorState& state, double normalizedTime) {
    // A loop wraps, so exactly 1.0 shows the start again, while a state that plays once stays on
    // its last look.
    if (state.loop) return float(normalizedTime - std::floor(normalizedTime));
    return float(std::clamp(normalizedTime, 0.0, 1.0));
}
}  // namespace

AnimatorController& Animator::EditController() {
    // This is the controller itself and not a copy, so edits reach everything that shares it.
    if (!controller) controller = std::make_shared<AnimatorController>();
    return *controller;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // insert reports true just for a new key, so a mistake repeated every frame is logged once.
    if (warned_.insert(key).second) Log::Warning("Animator on '" + gameObject().name + "': " + text);
}

void Animator::Bind() const {
    // Set before EnsureBound is called below; otherwise that call would still see a difference and
    // bind again without end.
    bound_ = controller;
    values_.clear();
    current_ = -1;
    normalizedTime_ = 0;
    freshEntry_ = false;
    ++entrySerial_;
    EnsureBound();
}

void Animator::EnsureBound() const {
    if (bound_ != controller) {
        Bind();
        return;
    }
    if (!bound_) return;
    // Values run parallel to the controller's parameters by index. Parameters added after binding
    // get their defaults here, and values already set stay as they are.
    for (int i = int(values_.size()); i < bound_->parameterCount(); ++i) values_.push_back(bound_->parameter(i).defaultValue);
    // Also covers a controller that gained its default state after it was bound.
    if (current_ < 0 && bound_->defaultStateIndex() >= 0) Enter(bound_->defaultStateIndex(), 0);
}

void Animator::Enter(int stateIndex, double normalizedTime) const {
    current_ = stateIndex;
    normalizedTime_ = normalizedTime;
    // Makes the first step include its starting point, so an event at 0 fires on entry.
    freshEntry_ = true;
    ++entrySerial_;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        WarnOnce("layer", "there is only layer 0, not layer " + std::to_string(layer));
        return;
    }
    EnsureBound();
    const int index = bound_ ? bound_->StateIndex(stateName) : -1;
    if (index < 0) {
        WarnOnce("state:" + stateName, "no state '" + stateName + "' to play");
        return;
    }
    // Playing the current state again restarts it. The pose is applied at once, without waiting
    // for the next Update.
    Enter(index, normalizedTime);
    ApplyPose();
}

bool Animator::HasState(const std::string& stateName) const {
    return controller && controller->StateIndex(stateName) >= 0;
}

// Gives the index into values_, or -1 after a warning when the name is missing or the type
// differs. Setters then do nothing, and getters return false or 0.
int Animator::Parameter(const std::string& name, AnimatorParameterType type, const char* caller) const {
    EnsureBound();
    const int index = bound_ ? bound_->ParameterIndex(name) : -1;
    if (index < 0) {
        WarnOnce("parameter:" + name, std::string(caller) + ": no parameter '" + name + "'");
        return -1;
    }
    if (bound_->parameter(index).type != type) {
        WarnOnce("type:" + name, std::string(caller) + ": '" + name + "' is a " + ToString(bound_->parameter(index).type) +
                                     ", not a " + ToString(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(const std::string& name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[size_t(i)] = 1.f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[size_t(i)] = 0.f;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[size_t(i)] = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[size_t(i)] != 0.f;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[size_t(i)] = value;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[size_t(i)] : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Integers share the float storage, which holds whole numbers exactly up to 16,777,216 in
    // either direction.
    if (const int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[size_t(i)] = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? int(values_[size_t(i)]) : 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    EnsureBound();
    if (layer != 0 || current_ < 0) return {};
    const AnimatorState& state = bound_->state(current_);
    return {state.name(), float(normalizedTime_), state.length(), state.loop, state.speed};
}

void Animator::Advance(float seconds) {
    EnsureBound();
    if (current_ < 0) return;
    // Held here so a controller swapped by an event outlives this step.
    const std::shared_ptr<const AnimatorController> playing = bound_;
    const AnimatorState& state = playing->state(current_);
    // Seconds become passes: 0.1 s at speed 2 in a state 0.5 s long, with state speed 1, advances
    // 0.4.
    const double delta = double(seconds) * double(speed) * double(state.speed) / double(state.length());
    // Standing still (time scale 0, speed 0) changes nothing: no events, no transitions.
    if (delta == 0) return;
    const double from = normalizedTime_;
    const double to = from + delta;
    normalizedTime_ = to;
    const uint64_t serial = entrySerial_;
    const bool includeStart = freshEntry_;
    // Cleared before the events run, because an event that plays a state sets it again for that
    // new entry.
    freshEntry_ = false;
    // Running backwards fires no events, though transitions are still tried.
    if (to > from) FireEvents(state, from, to, includeStart);
    // If an event entered another state, this state's transitions no longer apply.
    if (entrySerial_ == serial) TryTransitions(state, from, to, includeStart);
    ApplyPose();
}

void Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeStart) {
    struct Due {
        double at;
        size_t event;
    };
    std::vector<Due> due;
    const auto& events = state.events();
    for (size_t i = 0; i < events.size(); ++i) {
        const double at = events[i].normalizedTime;
        const auto [first, last] = PassesReaching(at, from, to, state.loop, includeStart);
        // A long step can reach the same event in several passes. From 0.1 to 1.3 in a loop,
        // events at 0.2 and 0.8 are due at 0.2, 1.2 and 0.8, which the sort puts in time order;
        // equal times keep their order in the list.
        for (double pass = first; pass <= last; ++pass) due.push_back({pass + at, i});
    }
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const uint64_t serial = entrySerial_;
    for (const Due& d : due) {
        const AnimatorEvent& event = state.events()[d.event];
        // A failing event is logged here so that the later events and the rest of the step still
        // run.
        try {
            if (event.call) event.call(gameObject());
        } catch (const std::exception& e) {
            Log::Error("Animation event '" + event.label + "' on '" + gameObject().name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("Animation event '" + event.label + "' on '" + gameObject().name + "' failed");
        }
        // The event played another state: the rest of this one's events no longer happen.
        if (entrySerial_ != serial) return;
    }
}

// Every condition must hold, so a transition with none passes. A missing parameter blocks the
// transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions()) {
        const int index = bound_->ParameterIndex(condition.parameter);
        if (index < 0) {
            WarnOnce("parameter:" + condition.parameter, "a transition tests the missing parameter '" +
                                                             condition.parameter + "'");
            return false;
        }
        if (!condition.Holds(values_[size_t(index)])) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorState& state, const AnimatorTransition& transition, double from, double to,
                           bool includeStart) const {
    const double exitTime = transition.exitTime();
    // In a loop, an exit time below 1 comes round in each pass: 0.75 is reached by a step from 1.7
    // to 1.8 but not by one from 1.8 to 1.9. Other exit times count total progress and stay
    // reached once passed.
    if (state.loop && exitTime < 1.0) {
        if (to <= from) return false;
        const auto [first, last] = PassesReaching(exitTime, from, to, true, includeStart);
        return first <= last;
    }
    return to >= exitTime;
}

bool Animator::TryTransitions(const AnimatorState& state, double from, double to, bool includeStart) {
    auto tryOne = [&](const AnimatorTransition& transition, bool fromAnyState) {
        const int destination = bound_->DestinationOf(transition);
        if (destination < 0) return false;
        if (fromAnyState && destination == current_ && !transition.canTransitionToSelf()) return false;
        if (transition.hasExitTime() && !ExitReached(state, transition, from, to, includeStart)) return false;
        // Tested before any trigger is cleared, so a transition held back by its exit time or
        // another condition leaves the trigger set for a later step.
        if (!ConditionsHold(transition)) return false;
        // A trigger is used up by the transition it sets off.
        for (const AnimatorCondition& condition : transition.conditions()) {
            const int index = bound_->ParameterIndex(condition.parameter);
            if (bound_->parameter(index).type == AnimatorParameterType::Trigger) values_[size_t(index)] = 0.f;
        }
        // The new state starts at 0; time left over from this step is not carried into it.
        Enter(destination, 0);
        return true;
    };
    // Transitions from any state go before the state's own, and the first that passes wins, so a
    // step takes one at most.
    for (const auto& transition : bound_->anyStateTransitions())
        if (tryOne(*transition, true)) return true;
    for (const auto& transition : state.transitions())
        if (tryOne(*transition, false)) return true;
    return false;
}

void Animator::ApplyPose() {
    if (current_ < 0 || !enabled()) return;
    const AnimatorState& state = bound_->state(current_);
    const float point = PosePoint(state, normalizedTime_);
    if (!state.sprites.empty() || !state.colors.empty()) {
        // The renderer found earlier is reused and looked up again when the reference is empty.
        SpriteRenderer* renderer = renderer_.Get();
        if (!renderer) {
            renderer = GetComponent<SpriteRenderer>();
            renderer_ = renderer;
        }
        if (!renderer) {
            WarnOnce("renderer", "state '" + state.name() + "' shows pictures or colours but there is no sprite renderer");
        } else {
            if (!state.sprites.empty()) {
                // Pictures switch in steps while colours and scales are blended. The sprite is
                // assigned only when it differs.
                const Sprite& picture = state.sprites.StepAt(point);
                if (!(renderer->sprite == picture)) renderer->sprite = picture;
            }
            if (!state.colors.empty()) renderer->color = state.colors.BlendAt(point);
        }
    }
    // A state without scales leaves the scale the previous state set.
    if (!state.scales.empty()) {
        const Vector3 scale = state.scales.BlendAt(point);
        if (transform().localScale() != scale) transform().SetLocalScale(scale);
    }
}

void Animator::OnEnable() {
    // Coming back after being switched off starts over, as a fresh animator would.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        Bind();
    } else {
        // With no switching off before it, a state already chosen through Play is kept.
        EnsureBound();
    }
    ApplyPose();
}

// The reset waits for the next OnEnable, so values stay readable while off, but parameters set in
// that time return to their defaults then.
void Animator::OnDisable() { resetOnEnable_ = true; }

void Animator::Update() {
    // Unscaled time keeps the animation running while the game's time scale is 0.
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
