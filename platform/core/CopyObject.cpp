/*
 * Builds a copy of an object tree from the top down: CopyTree makes the object, sets its local
 * placement, adds the components and then recurses into the children with the new object as their
 * parent. CopyComponents leaves the making of a component to its own CopyTo.
 */
#include "platform/core/CopyObject.h"

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Copyable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

void CopyComponents(const GameObject& original, GameObject& copy) {
    static std::set<std::string> reported;
    for (const Component* component : original.GetComponents<Component>()) {
        // The copy already has a transform, which CopyTree fills in.
        if (dynamic_cast<const Transform*>(component)) continue;
        if (const auto* copyable = dynamic_cast<const Copyable*>(component)) {
            if (Component* made = copyable->CopyTo(copy)) made->SetEnabled(component->enabled());
            continue;
        }
        const std::string kind = typeid(*component).name();
        // The set lasts as long as the program, so a kind reported once stays quiet in later
        // copies too.
        if (reported.insert(kind).second) Log::Warning("CopyObject: a " + kind + " cannot be copied and is left out");
    }
}

GameObject* CopyTree(const GameObject& original, Transform* parent) {
    // The children as they were: a copy put under its own original must not copy itself.
    const std::vector<Transform*> children = original.transform().children();
    GameObject* copy = GameObject::Create(original.name, parent);
    copy->tag = original.tag;
    copy->layer = original.layer;
    const Transform& from = original.transform();
    // Local values are copied, so the placement follows the new parent: a local (1, 0, 0) under an
    // unrotated, unscaled parent at (5, 0, 0) lands at (6, 0, 0).
    copy->transform().SetLocalPosition(from.localPosition());
    copy->transform().SetLocalRotation(from.localRotation());
    copy->transform().SetLocalScale(from.localScale());
    CopyComponents(original, *copy);
    for (const Transform* child : children) CopyTree(child->gameObject(), &copy->transform());
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace

GameObject* CopyObject(const GameObject& original, Transform* parent) { return CopyTree(original, parent); }

}  // namespace engine
