#pragma once
// The frame loop and the owner of every object: creation, destruction, scenes, systems.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    // One frame of dt seconds of real time: fixed steps, Update, routines, delayed calls, LateUpdate,
    // drawing, end-of-frame routines, destroys, then a pending scene load.
    static void Tick(float realDeltaSeconds);
    // Destroys every object, scene and routine, and resets the clocks; systems stay installed.
    static void Reset();

    static void AddSystem(std::shared_ptr<EngineSystem> system);
    static void RemoveSystem(const EngineSystem* system);
    template <class T> static T* FindSystem() {
        for (auto& s : systems())
            if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
        return nullptr;
    }

    // Deferred destruction at the end of the frame (or after delay seconds of game time); idempotent.
    static void Destroy(GameObject* object, float delay = 0.f);
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);

    static GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Objects made while a build scope is open get Awake when the outermost scope closes.
    static void BeginBuild();
    static void EndBuild();
    static bool isBuilding();

    static const std::vector<std::unique_ptr<GameObject>>& objects();
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (const auto& o : objects()) {
            if (o->isPendingDestroy() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* c : o->GetComponents<T>()) found.push_back(c);
        }
        return found;
    }
    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    static Scene& persistentScene();
    static Scene* activeScene();

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    static std::vector<std::shared_ptr<EngineSystem>>& systems();
    static void Adopt(std::unique_ptr<GameObject> object);
    static void Register(Component* component);
    // Adds a component that has just started to the lists of the per-frame hooks it overrides.
    static void ListHooks(Component* component);
    static void Unlist(Component* component);
    static void AwakeAndEnable(Component* component);
    // Puts a component that became ready for Start back in the list of those waiting for it.
    static void QueueStart(Component* component);
    static void RunPendingStarts();
    static void FlushDestroys();
    // Closes the places destroyed objects left in the object list, keeping the others' order.
    static void CloseObjectGaps();
    static void DestroyNow(GameObject* object);
    static void LoadPendingScene();
    static void UnloadActiveScene();
    static void BuildScene(const std::string& name);
    static void RequestLoad(const std::string& name);
    static bool hasPendingLoad();
    static void Guard(const char* what, Component* component, void (Component::*hook)());
};

// Free-function spellings the games use.
inline void Destroy(GameObject* object, float delay = 0.f) { Engine::Destroy(object, delay); }
inline void Destroy(Component* component) { Engine::Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::DontDestroyOnLoad(object); }
inline GameObject* Instantiate(const Template& source, Transform* parent = nullptr) {
    return Engine::Instantiate(source, parent);
}
inline GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return Engine::Instantiate(source, position, rotation, parent);
}

}  // namespace engine
