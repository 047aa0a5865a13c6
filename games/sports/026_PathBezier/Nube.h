#pragma once
// A background cloud: it comes in past the right edge at a random height and speed and drifts left
// while the game runs, starting again once past the left edge.
#include "platform/core/Component.h"

namespace N026_PathBezier {

class Nube : public engine::Component {
public:
    float velocidad = 0.4f;
    // How far beyond the screen's edges it turns round.
    float accurate = 1.2f;

    void Start() override;
    void Update() override;
    void IniciarPosicion();
};

}  // namespace N026_PathBezier
