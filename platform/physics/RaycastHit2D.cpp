/*
 * Reaches the body and transform through the hit collider, so both accessors give null for a miss.
 */
#include "platform/physics/RaycastHit2D.h"

#include "platform/physics/Affine2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
