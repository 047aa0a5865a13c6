#pragma once
// A component that CopyObject can copy: it adds to another object a component of its own kind with
// the same settings (what a scene editor would show; not the engine's bookkeeping or runtime state).
namespace engine {

class Component;
class GameObject;

class Copyable {
public:
    virtual ~Copyable() = default;
    virtual Component* CopyTo(GameObject& target) const = 0;
};

}  // namespace engine
