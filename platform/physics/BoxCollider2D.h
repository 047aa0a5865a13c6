#pragma once
// A rectangle collider of a given size around its offset.
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
