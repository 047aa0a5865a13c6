#include "platform/core/Component.h"

#include "platform/core/DelayedCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& other) const { return gameObject_->tag == other; }

namespace {
void CollectDown(const GameObject& object, bool includeInactive, std::vector<Component*>& out) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (!c->isPendingDestroy()) out.push_back(c.get());
    for (Transform* child : object.transform().children()) CollectDown(child->gameObject(), includeInactive, out);
}
}  // namespace

const std::vector<std::unique_ptr<Component>>& Component::OwnComponents() const { return gameObject_->components(); }

std::vector<Component*> Component::ComponentsIn(Scope scope, bool includeInactive) const {
    std::vector<Component*> found;
    switch (scope) {
        case Scope::Self:
            for (const auto& c : gameObject_->components())
                if (!c->isPendingDestroy()) found.push_back(c.get());
            break;
        case Scope::Children:
            CollectDown(*gameObject_, includeInactive, found);
            break;
        case Scope::Parents:
            for (const Transform* t = &gameObject_->transform(); t; t = t->parent())
                for (const auto& c : t->gameObject().components())
                    if (!c->isPendingDestroy()) found.push_back(c.get());
            break;
    }
    return found;
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !gameObject_->activeInHierarchy() || isPendingDestroy()) return;
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        Engine::Guard("OnEnable", this, &Component::OnEnable);
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        Engine::Guard("OnDisable", this, &Component::OnDisable);
    }
}

CoroutineHandle Component::StartCoroutine(Routine routine) {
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
