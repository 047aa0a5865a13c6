#pragma once
// A named object in a scene: tag, layer, active flag, a transform in a hierarchy, and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NameId.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new object in the active scene (or the parent's scene), active, at the parent's origin.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);

    std::string name;
    Tag tag;
    int layer = 0;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const Tag& other) const { return tag == other; }
    bool CompareTag(const char* other) const { return tag == other; }
    bool CompareTag(const std::string& other) const { return tag == other; }
    bool CompareTag(std::string_view other) const { return tag == other; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->hooks_ = Component::HooksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    // Lookups, one implementation shared with Component's (Component::Walk).
    template <class T> T* GetComponent() const { return Component::FirstOf<T>(*this, Component::Scope::Self, true); }
    template <class T> std::vector<T*> GetComponents() const {
        return Component::AllOf<T>(*this, Component::Scope::Self, true);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return Component::FirstOf<T>(*this, Component::Scope::Children, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Component::AllOf<T>(*this, Component::Scope::Children, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        return Component::FirstOf<T>(*this, Component::Scope::Parents, true);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finds the first active object with this name (or path "A/B"), or with this tag.
    static GameObject* Find(const std::string& path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    // Recomputes the cached hierarchy flag below this object and runs enable/disable hooks.
    void RefreshActiveInHierarchy();
    // Moves this object and its subtree into a scene.
    void AdoptScene(Scene* scene);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    // Place in the engine's list of objects.
    size_t engineIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

}  // namespace engine
