#pragma once
// The pool's water, a trigger: a ring's marker that leaves it altogether puts that ring's player out.
#include "platform/core/Component.h"

namespace engine {
class Collider2D;
}

namespace N002_Flotadores {

class Piscina : public engine::Component {
public:
    void Start() override;
    void OnTriggerExit2D(engine::Collider2D& otro) override;
};

}  // namespace N002_Flotadores
