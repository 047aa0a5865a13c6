#pragma once
// Base of the 2D colliders: a shape on the nearest rigid body above (or on a static body of its own),
// trigger flag, material, and the touching and query helpers every collider shares.
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Affine2D.h"
#include "platform/core/Bounds.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/RaycastHit2D.h"

// Box2D stays behind this layer: its types are only named here, never included.
class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
using engine::Affine2D;
class PhysicsQuery;
struct ShapeList;
}  // namespace detail

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }

    // The body this collider belongs to: the nearest one on its object or above; null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World box around the collider as its transform stands now.
    Bounds bounds() const;

    // As of the last physics step; triggers count.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(int layerMask = Physics2D::AllLayers) const;
    // Fills results with the colliders touching this one (as many as fit); returns how many were written.
    int GetContacts(std::span<Collider2D*> results) const;
    int GetContacts(std::vector<Collider2D*>& results) const;

    bool OverlapPoint(Vector2 point) const;
    // Sweeps this collider's shape along direction; hits nearest first, colliders of its own body left out,
    // against the layers its own layer collides with. Returns the number of hits.
    int Cast(Vector2 direction, std::vector<RaycastHit2D>& results, float distance = Mathf::Infinity) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Adds the collider's shapes mapped through toSpace (its local space into body or world space).
    virtual void BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const = 0;
    // Whether the shapes carry the contact-offset skin (polygons and edges do, circles do not).
    virtual bool usesSkin() const { return true; }
    // Call after any change of the collider's own geometry.
    void GeometryChanged();

private:
    friend class Rigidbody2D;
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class ContactFilter;
    friend class Physics2D;
    friend class detail::PhysicsQuery;

    b2Body* targetBody() const;
    Rigidbody2D* FindRigidbody() const;
    void JoinWorld();
    void LeaveWorld();
    void ForgetWorld();
    // Puts the fixtures on the right body (after a hierarchy change or a body coming or going).
    void Reattach();
    void Detach();
    void RebuildFixtures();
    void DestroyFixtures();
    void Refilter();
    detail::Affine2D ComputeToBody() const;
    detail::ShapeList WorldShapes() const;
    void SyncFromTransform(bool force);
    void PlaceOwnBody();

    bool isTrigger_ = false;
    Vector2 offset_{0, 0};
    PhysicsMaterial2D material_{};

    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = 0;
    uint32_t id_ = 0;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;
    b2Body* fixtureBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    detail::Affine2D builtToBody_{};
    bool built_ = false;
    uint64_t chainStamp_ = 0;
    int layer_ = 0;
    bool simEnabled_ = false;
};


}  // namespace engine
