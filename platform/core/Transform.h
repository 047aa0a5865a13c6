#pragma once
// Position, rotation (quaternion) and scale of an object in its parent's space, and its place among siblings.
#include <string>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Vector2 position2D() const {
        const Vector3 p = position();
        return {p.x, p.y};
    }
    void SetPosition2D(Vector2 xy) { SetPosition({xy.x, xy.y, position().z}); }
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // World scale, per axis (rotation-free approximation, as the usual engines give).
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    // The child at index, or null when there is none.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Counts changes to this transform's own values; modules compare it to see what moved.
    uint64_t version() const { return version_; }
    // Changes whenever this transform's place in the world may have: its own values, its parent or any
    // of the parent's above it.
    uint64_t worldStamp() const;
    // The flat projection of the local-to-world map (Affine2D::Of), kept while the world stamp holds.
    const Affine2D& flat() const;
    // Counts re-parentings and sibling moves anywhere; modules compare it to see when a hierarchy may have
    // changed shape.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

private:
    friend class GameObject;
    friend class Engine;
    void Touch();
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    static inline uint64_t hierarchyVersion_ = 0;
    // The world stamp and what it was given for; stamps are handed out once each, never reused.
    mutable uint64_t stamp_ = 0;
    mutable uint64_t stampedVersion_ = 0;
    mutable uint64_t stampedParent_ = 0;
    static inline uint64_t nextStamp_ = 1;
    mutable Affine2D flat_;
    mutable uint64_t flatStamp_ = 0;
};

}  // namespace engine
