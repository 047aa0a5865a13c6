/*
 * Keeps local values as the source of truth and works out world values on demand by walking up the
 * parent chain. World setters convert into the parent's space and go through the local setters,
 * which raise version_ by way of Touch. worldStamp turns those counts into a change check made on
 * reading, and flat caches its projection against it. SetParent and SetSiblingIndex edit the
 * children_ lists of plain pointers and raise hierarchyVersion_.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

namespace engine {

void Transform::Touch() { ++version_; }

void Transform::SetLocalPosition(Vector3 position) { localPosition_ = position; Touch(); }
// Normalising here stops rounding in repeated turns from building up into a rotation that is no
// longer of unit length.
void Transform::SetLocalRotation(Quaternion rotation) { localRotation_ = glm::normalize(rotation); Touch(); }
void Transform::SetLocalScale(Vector3 scale) { localScale_ = scale; Touch(); }
Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Quat::Euler(degrees)); }

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // Self turns the delta by the world rotation alone, so scale does not stretch the step.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quat::Euler(eulerDegrees);
    // Multiplying the turn on the right rotates about the object's own axes; on the left, as in
    // the other branch, about the world's.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * turn);
    else SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quat::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * turn);
    else SetRotation(turn * rotation());
}

// A moved parent does not notify its children; a child finds out here by asking up the chain. A
// parent stamp of 0 means no parent, as real stamps start at 1. If a fresh parent and child hold
// stamps 1 and 2 and the parent then moves, the next call on the child gives the parent 3 and the
// child 4.
uint64_t Transform::worldStamp() const {
    const uint64_t parentStamp = parent_ ? parent_->worldStamp() : 0;
    if (stamp_ == 0 || stampedVersion_ != version_ || stampedParent_ != parentStamp) {
        stamp_ = nextStamp_++;
        stampedVersion_ = version_;
        stampedParent_ = parentStamp;
    }
    return stamp_;
}

const Affine2D& Transform::flat() const {
    const uint64_t stamp = worldStamp();
    if (flatStamp_ != stamp) {
        // Mapping the origin and two unit points yields the translation and both axes, including
        // the effect of every parent; their z parts are dropped.
        const Vector3 origin = TransformPoint({0, 0, 0});
        const Vector3 x = TransformPoint({1, 0, 0}) - origin;
        const Vector3 y = TransformPoint({0, 1, 0}) - origin;
        flat_ = {{origin.x, origin.y}, {x.x, x.y}, {y.x, y.y}};
        flatStamp_ = stamp;
    }
    return flat_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // The order is scale, rotate, move, then on to the parent; InverseTransformPoint undoes these
    // steps in reverse.
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * point);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero cannot be undone, so its coordinate becomes 0 instead of infinity or
    // NaN.
    auto safeDivide = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return glm::inverse(rotation()) * direction; }
// Subtracting the mapped origin cancels the translation and leaves rotation and scale, whereas
// TransformDirection applies rotation only.
Vector3 Transform::TransformVector(Vector3 vector) const { return TransformPoint(vector) - TransformPoint({0, 0, 0}); }
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return InverseTransformPoint(vector) - InverseTransformPoint({0, 0, 0});
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walking up from the new parent catches a loop before anything is changed; with a loop in
    // place, the walks up the parent chain would not end.
    for (Transform* t = newParent; t; t = t->parent_) {
        if (t == this) {
            Log::Error("SetParent: '" + gameObject().name + "' cannot become a child of its own descendant");
            return;
        }
    }
    // The world values must be read while the old parent is still linked, since afterwards they
    // would be worked out through the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    ++hierarchyVersion_;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // The fields are written directly, so the whole move counts as one Touch below.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0
        // no local value can restore it, so the world value is stored unchanged.
        auto safeDivide = [](float v, float s) { return s == 0.f ? v : v / s; };
        localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    // This runs even when the local values were kept, so version() reports a bare re-parenting
    // too.
    Touch();
    // A transform left without a parent stays in the scene it was in.
    gameObject().AdoptScene(parent_ ? parent_->gameObject().scene() : gameObject().scene());
    gameObject().RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[size_t(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamping after the removal makes the index refer to the list without this transform: with A,
    // B, C, moving A to 2 gives B, C, A.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ++hierarchyVersion_;
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(int(parent_->children_.size()));
}

// Each part of the path is matched among direct children, so "a/b" means child b of child a. The
// first match in sibling order is taken, without going back to try a second child of the same
// name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            // Objects waiting to be destroyed are passed over, so a live sibling of the same name
            // can be found.
            if (!child->gameObject().isPendingDestroy() && child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
