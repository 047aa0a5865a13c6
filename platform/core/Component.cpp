/*
 * Covers the part of a component that reaches beyond itself: lookups through the hierarchy,
 * switching on and off, and handing routines and delayed calls to their queues. Walk picks the
 * objects for a scope and passes their components to a callback, which ends the search by
 * returning false. SetEnabled keeps the OnEnable and OnDisable calls paired and hands a newly
 * enabled component to Engine for Start.
 */
#include "platform/core/Component.h"

#include "platform/core/DelayedCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const Tag& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const Tag& other) const { return gameObject_->tag == other; }
bool Component::CompareTag(const char* other) const { return gameObject_->tag == other; }
bool Component::CompareTag(const std::string& other) const { return gameObject_->tag == other; }
bool Component::CompareTag(std::string_view other) const { return gameObject_->tag == other; }

namespace {
bool WalkDown(const GameObject& object, bool includeInactive, bool (*visit)(Component*, void*), void* context) {
    // An object that is not active in the hierarchy is skipped with its whole branch; true lets
    // the search go on with its siblings.
    if (!includeInactive && !object.activeInHierarchy()) return true;
    for (const auto& c : object.components())
        if (!c->isPendingDestroy() && !visit(c.get(), context)) return false;
    for (Transform* child : object.transform().children())
        if (!WalkDown(child->gameObject(), includeInactive, visit, context)) return false;
    return true;
}
bool WalkOwn(const GameObject& object, bool (*visit)(Component*, void*), void* context) {
    for (const auto& c : object.components())
        if (!c->isPendingDestroy() && !visit(c.get(), context)) return false;
    return true;
}
}  // namespace

void Component::Walk(const GameObject& from, Scope scope, bool includeInactive, bool (*visit)(Component*, void*),
                     void* context) {
    switch (scope) {
        case Scope::Self:
            WalkOwn(from, visit, context);
            break;
        case Scope::Children:
            WalkDown(from, includeInactive, visit, context);
            break;
        case Scope::Parents:
            // The climb starts at the object itself and does not look at includeInactive, so
            // inactive ancestors are searched too.
            for (const Transform* t = &from.transform(); t; t = t->parent())
                if (!WalkOwn(t->gameObject(), visit, context)) break;
            break;
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, the new flag is just stored and no hook runs.
    if (!awoken_ || !gameObject_->activeInHierarchy() || isPendingDestroy()) return;
    // enableCalled_ is set before the hook, so an OnEnable that calls SetEnabled(false) still gets
    // its OnDisable.
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        Engine::Guard("OnEnable", this, &Component::OnEnable);
        // QueueStart checks the state again: if OnEnable has disabled the component, it is not
        // queued.
        Engine::QueueStart(this);
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        Engine::Guard("OnDisable", this, &Component::OnDisable);
    }
}

CoroutineHandle Component::StartCoroutine(Routine routine) {
    // The object's activity counts here, not the enabled flag. On refusal the unstarted routine is
    // destroyed with the parameter that owns it.
    if (!gameObject_->activeInHierarchy() || isPendingDestroy()) {
        Log::Warning("Routine not started: '" + gameObject_->name + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Component::InvokeKeyed(std::string key, std::function<void()> call, float delay, float interval) {
    DelayedCalls::Add(this, std::move(key), std::move(call), delay, interval);
}
void Component::CancelInvokeKeyed(const std::string& key) { DelayedCalls::Cancel(this, &key); }
bool Component::IsInvokingKeyed(const std::string& key) const { return DelayedCalls::IsPending(this, &key); }
void Component::CancelInvoke() { DelayedCalls::Cancel(this, nullptr); }
bool Component::IsInvoking() const { return DelayedCalls::IsPending(this, nullptr); }

}  // namespace engine
