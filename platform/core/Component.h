#pragma once
// Base of every behaviour attached to a game object: lifecycle hooks, routines and delayed calls.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/NameId.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const Tag& tag() const;
    bool CompareTag(const Tag& tag) const;
    bool CompareTag(const char* tag) const;
    bool CompareTag(const std::string& tag) const;
    bool CompareTag(std::string_view tag) const;

    // A disabled component gets no per-frame calls; its routines and delayed calls go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The same lookups as GameObject's, through the one walk below.
    template <class T> T* GetComponent() const { return FirstOf<T>(*gameObject_, Scope::Self, true); }
    template <class T> std::vector<T*> GetComponents() const { return AllOf<T>(*gameObject_, Scope::Self, true); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return FirstOf<T>(*gameObject_, Scope::Children, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return AllOf<T>(*gameObject_, Scope::Children, includeInactive);
    }
    template <class T> T* GetComponentInParent() const { return FirstOf<T>(*gameObject_, Scope::Parents, true); }

    // Which objects a component lookup searches, in order: the object itself; it and its descendants depth
    // first (inactive ones only when asked); it and its ancestors. Components being destroyed are skipped.
    enum class Scope { Self, Children, Parents };
    // Calls visit on each component in scope until it returns false. The one implementation of every lookup.
    static void Walk(const GameObject& from, Scope scope, bool includeInactive, bool (*visit)(Component*, void*),
                     void* context);
    template <class T> static T* FirstOf(const GameObject& from, Scope scope, bool includeInactive) {
        T* found = nullptr;
        Walk(from, scope, includeInactive,
             [](Component* c, void* context) {
                 T* typed = dynamic_cast<T*>(c);
                 if (typed) *static_cast<T**>(context) = typed;
                 return typed == nullptr;
             },
             &found);
        return found;
    }
    template <class T> static std::vector<T*> AllOf(const GameObject& from, Scope scope, bool includeInactive) {
        std::vector<T*> found;
        Walk(from, scope, includeInactive,
             [](Component* c, void* context) {
                 if (T* typed = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(context)->push_back(typed);
                 return true;
             },
             &found);
        return found;
    }

    // Lifecycle, called by the frame loop.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    // Physics callbacks, delivered after each fixed step.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Routines.
    CoroutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls in game time, keyed by method; they fire on inactive objects too.
    template <class C> void Invoke(void (C::*method)(), float delay) {
        InvokeKeyed(KeyOf(method), MakeCall(method), delay, -1.f);
    }
    template <class C> void InvokeRepeating(void (C::*method)(), float delay, float interval) {
        InvokeKeyed(KeyOf(method), MakeCall(method), delay, interval);
    }
    template <class C> void CancelInvoke(void (C::*method)()) { CancelInvokeKeyed(KeyOf(method)); }
    template <class C> bool IsInvoking(void (C::*method)()) const { return IsInvokingKeyed(KeyOf(method)); }
    void CancelInvoke();
    bool IsInvoking() const;
    // Same, under a name of the caller's choice.
    void InvokeNamed(const std::string& name, std::function<void()> call, float delay, float interval = -1.f) {
        InvokeKeyed("name:" + name, std::move(call), delay, interval);
    }
    void CancelInvokeNamed(const std::string& name) { CancelInvokeKeyed("name:" + name); }
    bool IsInvokingNamed(const std::string& name) const { return IsInvokingKeyed("name:" + name); }

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

    // The per-frame and contact hooks a component's class overrides; the frame loop and contact delivery
    // call only those. A component attached without its type known counts as overriding all of them.
    enum Hook : uint16_t {
        kFixedUpdate = 1 << 0,
        kUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kCollisionEnter = 1 << 3,
        kCollisionStay = 1 << 4,
        kCollisionExit = 1 << 5,
        kTriggerEnter = 1 << 6,
        kTriggerStay = 1 << 7,
        kTriggerExit = 1 << 8,
        kFrameHooks = kFixedUpdate | kUpdate | kLateUpdate,
        kContactHooks = kCollisionEnter | kCollisionStay | kCollisionExit | kTriggerEnter | kTriggerStay | kTriggerExit,
        kAllHooks = 0x1ff,
    };
    uint16_t hooks() const { return hooks_; }
    template <class T> static constexpr uint16_t HooksOf();

private:
    friend class GameObject;
    friend class Engine;

    template <class C> static std::string KeyOf(void (C::*method)()) {
        std::string key(sizeof(method), '\0');
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    template <class C> std::function<void()> MakeCall(void (C::*method)()) {
        C* self = static_cast<C*>(this);
        return [self, method] { (self->*method)(); };
    }
    void InvokeKeyed(std::string key, std::function<void()> call, float delay, float interval);
    void CancelInvokeKeyed(const std::string& key);
    bool IsInvokingKeyed(const std::string& key) const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    // In the frame loop's list of components ready for Start.
    bool inPendingStart_ = false;
    uint16_t hooks_ = kAllHooks;
    // Order of registration with the frame loop: Start calls keep it.
    uint64_t registration_ = 0;
};

// Naming a hook through T finds Component's own unless T (or a base between) overrides it; a name that does
// not resolve to one function (overloads, access) counts as overridden.
template <class T> constexpr uint16_t Component::HooksOf() {
    using Frame = void (Component::*)();
    using Contact = void (Component::*)(const Collision2D&);
    using Trigger = void (Component::*)(Collider2D&);
    uint16_t bits = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Frame>; }) bits |= kFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Frame>; }) bits |= kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Frame>; }) bits |= kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter2D), Contact>; })
        bits |= kCollisionEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay2D), Contact>; })
        bits |= kCollisionStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit2D), Contact>; })
        bits |= kCollisionExit;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger>; }) bits |= kTriggerEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>; }) bits |= kTriggerStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>; }) bits |= kTriggerExit;
    return bits;
}

}  // namespace engine
