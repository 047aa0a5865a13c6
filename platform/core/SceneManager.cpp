/*
 * Maps scene names to builder functions and passes load requests on to Engine. LoadScene files a
 * request and returns, while LoadSceneNow unloads and builds before it returns; both check the
 * name first.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Log.h"

namespace engine {
namespace {
// A function-local static is constructed on first use, so registering during static initialisation
// in another source file finds a live map.
std::map<std::string, SceneBuilder>& Registry() {
    static std::map<std::string, SceneBuilder> registry;
    return registry;
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) { Registry()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }
void SceneManager::ClearRegistry() { Registry().clear(); }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    Engine::RequestLoad(name);
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // The name check comes before this, so an unknown name leaves the active scene loaded.
    Engine::UnloadActiveScene();
    Engine::BuildScene(name);
    return true;
}

std::string SceneManager::GetActiveSceneName() {
    Scene* scene = Engine::activeScene();
    return scene ? scene->name() : std::string();
}

void SceneManager::Build(const std::string& name, Scene& scene) {
    auto it = Registry().find(name);
    // A missing name or an empty builder leaves the scene as it was passed in.
    if (it != Registry().end() && it->second) it->second(scene);
}

}  // namespace engine
