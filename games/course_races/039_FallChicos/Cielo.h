#pragma once
// The sky area above the course: a trigger on the obstacle layer. Its check for runners fully inside
// it is not wired to the physics callbacks, so the area has no effect on play.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Collider2D;
}

namespace N039_FallChicos {

class Cielo : public engine::Component {
public:
    engine::Ref<engine::Collider2D> col;

    void Awake() override;
    // Makes a runner wholly inside the area fall when he stands on no floor.
    void ComprobarJugadorDentro(engine::Collider2D& other);
};

}  // namespace N039_FallChicos
