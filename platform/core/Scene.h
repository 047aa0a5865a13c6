#pragma once
// A loaded scene: its name, the templates its games clone, and per-scene data of engine modules.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/Template.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }

    TemplateRef AddTemplate(const std::string& name, std::function<void(GameObject&)> build);
    // The template of that name, or null (logged) when the scene has none.
    TemplateRef GetTemplate(const std::string& name) const;

    // Module data that lives as long as the scene (a physics world, a draw list...).
    template <class T> T& Data() {
        auto& slot = data_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }
    template <class T> T* FindData() const {
        auto it = data_.find(std::type_index(typeid(T)));
        return it == data_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void ClearData() { data_.clear(); }
    bool isPersistent() const { return name_ == "DontDestroyOnLoad"; }

private:
    std::string name_;
    std::map<std::string, TemplateRef> templates_;
    std::map<std::type_index, std::shared_ptr<void>> data_;
};

}  // namespace engine
