/*
 * Stores and looks up a scene's templates by name; adding a name again replaces the map entry,
 * while references handed out earlier keep the old template alive through their shared pointers.
 */
#include "platform/core/Scene.h"

#include "platform/core/Log.h"

namespace engine {

Scene::~Scene() = default;

TemplateRef Scene::AddTemplate(const std::string& name, std::function<void(GameObject&)> build) {
    TemplateRef made = MakeTemplate(name, std::move(build));
    templates_[name] = made;
    return made;
}

TemplateRef Scene::GetTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error("Scene '" + name_ + "' has no template '" + name + "'");
        return nullptr;
    }
    return it->second;
}

}  // namespace engine
