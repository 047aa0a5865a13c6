#pragma once
// One pipe: a flapper that enters its trigger dies unless he is blinking.
#include "platform/core/Component.h"

namespace N018_Flappy {

class Tubos : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N018_Flappy
