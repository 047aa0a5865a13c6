#pragma once
// A gunner's bullet: flies along its own right direction and goes back to the pool once out of the
// band |y| <= 10.
#include "platform/core/Component.h"

namespace N042_JetPack {

class Bala : public engine::Component {
public:
    static constexpr float kBanda = 10;
    // Units per second.
    float velocidad = 3;

    void Update() override;
};

}  // namespace N042_JetPack
