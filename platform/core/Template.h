#pragma once
// A named builder of an object tree; Instantiate runs it to make a fresh copy.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    // Fills the fresh root object (already named, placed and parented) with components and children.
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
