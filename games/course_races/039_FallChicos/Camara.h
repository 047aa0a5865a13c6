#pragma once
// Writes the view's edges to the log when the scene starts (a check while laying out the course).
#include "platform/core/Component.h"

namespace N039_FallChicos {

class Camara : public engine::Component {
public:
    void Start() override;
};

}  // namespace N039_FallChicos
