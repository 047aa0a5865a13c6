/*
 * Builds objects, hands them to Engine, and keeps each one's cached hierarchy flag in step with
 * its own flag and its parent's. Create and Attach pass ownership on before wiring or registering,
 * while SetActive funnels into RefreshActiveInHierarchy, which runs component hooks and recurses
 * through the children. The static searches scan Engine's object list in order and return only
 * objects that are active in the hierarchy and not pending destruction.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* object = owned.get();
    object->name = name;
    // The transform is wired by hand instead of through Attach, so Engine::Register never receives
    // it. Its awoken and started flags are preset and its hook mask is empty.
    auto transform = std::make_unique<Transform>();
    object->transform_ = transform.get();
    transform->gameObject_ = object;
    transform->awoken_ = true;
    transform->started_ = true;
    transform->hooks_ = 0;
    object->components_.push_back(std::move(transform));
    object->scene_ = parent ? parent->gameObject().scene() : Engine::activeScene();
    if (!object->scene_) object->scene_ = &Engine::persistentScene();
    Engine::Adopt(std::move(owned));
    if (parent) {
        object->transform_->SetParent(parent, false);
    }
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Registration comes last, once the component knows its object and the object owns it.
    Engine::Register(raw);
}

// Under an inactive parent only activeSelf_ changes: the hierarchy flag stays false, so no hooks
// run until the parent becomes active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy_;
    const bool nowActive = activeSelf_ && parentActive;
    // An unchanged flag ends the recursion, so a child switched off by itself shields its whole
    // subtree from a parent's change.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    if (nowActive) {
        // Indexing with a fresh size check survives a hook that adds a component and reallocates
        // the vector.
        for (size_t i = 0; i < components_.size(); ++i) Engine::AwakeAndEnable(components_[i].get());
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->enableCalled_) {
                // Cleared before the hook, so a nested deactivation cannot run OnDisable twice for
                // one enable.
                c->enableCalled_ = false;
                Engine::Guard("OnDisable", c, &Component::OnDisable);
            }
            RoutineScheduler::StopAll(c);
        }
    }
    // Children may be re-parented by the hooks above: walk a copy.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::AdoptScene(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->gameObject().AdoptScene(scene);
}

namespace {
bool IsLive(const GameObject& o) { return !o.isPendingDestroy() && o.activeInHierarchy(); }
}  // namespace

GameObject* GameObject::Find(const std::string& path) {
    const size_t slash = path.find('/');
    const bool rooted = !path.empty() && path[0] == '/';
    const std::string trimmed = rooted ? path.substr(1) : path;
    const size_t firstSlash = trimmed.find('/');
    // For "A/B/C" the head is "A" and "B/C" is left for Transform::Find; without a slash the head
    // is the whole name.
    const std::string head = trimmed.substr(0, firstSlash);
    for (const auto& o : Engine::objects()) {
        if (o->name != head || o->isPendingDestroy()) continue;
        if (rooted && o->transform().parent()) continue;
        if (slash == std::string::npos) {
            if (IsLive(*o)) return o.get();
            // An inactive match does not end the search, as a later object may share the name.
            continue;
        }
        if (Transform* t = o->transform().Find(trimmed.substr(firstSlash + 1)); t && IsLive(t->gameObject()))
            return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view name) {
    // A name no object was ever given finds nothing.
    if (Tag::Table().Find(name) == NameTable::kNone) return nullptr;
    const Tag tag(name);
    for (const auto& o : Engine::objects())
        if (o->tag == tag && IsLive(*o)) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view name) {
    std::vector<GameObject*> found;
    if (Tag::Table().Find(name) == NameTable::kNone) return found;
    const Tag tag(name);
    for (const auto& o : Engine::objects())
        if (o->tag == tag && IsLive(*o)) found.push_back(o.get());
    return found;
}

}  // namespace engine
