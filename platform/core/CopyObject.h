#pragma once
// Copies a live scene object: name, tag, layer, active flag, local transform, every component that
// can be copied (Copyable, with its enabled flag) and every child in order, under a new parent.
// A component that cannot be copied is left out and named in the log once per kind.
namespace engine {

class GameObject;
class Transform;

GameObject* CopyObject(const GameObject& original, Transform* parent);

}  // namespace engine
