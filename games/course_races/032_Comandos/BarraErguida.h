#pragma once
// Keeps a life bar (and its backing) level and straight above its owner however the owner turns, so
// the bars read the same way all over the street.
#include "platform/core/Component.h"

namespace N032_Comandos {

class BarraErguida : public engine::Component {
public:
    // Height above the owner's centre.
    float alto = 0.5f;

    void LateUpdate() override;
};

}  // namespace N032_Comandos
