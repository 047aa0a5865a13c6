#pragma once
// The "+1" of a hit: it appears beside the target in the scorer's colour and floats away from the
// middle line, gone past 6 units from it.
#include "platform/core/Component.h"

namespace N029_Blancos {

class MasUno : public engine::Component {
public:
    float velocidad = 1;

    void CambiarColor(int numPlayer);
    void Start() override;
    void Update() override;
};

}  // namespace N029_Blancos
