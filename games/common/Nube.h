#pragma once
// A background cloud of the runner engine: sent in from right of the view with a random picture,
// height and speed, it drifts left and goes back to its pool once well past the view.
#include "platform/core/Component.h"

namespace Comun {

class Nube : public engine::Component {
public:
    // Units per second, set at each activation.
    float velocidad = 0;

    void ActivarNube();
    void Update() override;
};

}  // namespace Comun
