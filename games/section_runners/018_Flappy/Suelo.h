#pragma once
// The ground along the bottom and the top of the screen: every physics step a flapper stays on it he
// dies, once he is no longer blinking.
#include "platform/core/Component.h"

namespace N018_Flappy {

class Suelo : public engine::Component {
public:
    void OnCollisionStay2D(const engine::Collision2D& colision) override;
};

}  // namespace N018_Flappy
