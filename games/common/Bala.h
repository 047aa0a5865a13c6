#pragma once
// A gunner's bullet: flies along its own -x and goes back to its pool 2 units past the view's left edge.
#include "platform/core/Component.h"

namespace Comun {

class Bala : public engine::Component {
public:
    // Units per second.
    float velocidad = 2;

    void Update() override;
};

}  // namespace Comun
