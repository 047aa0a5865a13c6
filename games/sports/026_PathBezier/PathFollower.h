#pragma once
// The target's mover: it rides its route at its speed, facing along it, continuing from the start past
// the end; each cycle it starts at a random distance with a random look and a collider fitted to it.
#include "platform/core/BezierPath.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N026_PathBezier {

class PathFollower : public engine::Component {
public:
    engine::Ref<engine::BezierPath> ruta;
    engine::EndOfPath end = engine::EndOfPath::Loop;
    float speed = 1;
    float dstTravelled = 0;

    void Update() override;
    // Somewhere along the route, at random.
    void RandomDistancia();
    // One of the game's target looks at random, with a new polygon collider fitted to it.
    void CambiarSkin();

private:
    void Colocar();
};

}  // namespace N026_PathBezier
