#pragma once
// A circle collider; its radius grows with the larger of the object's x and y scales.
#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const override;
    bool usesSkin() const override { return false; }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
