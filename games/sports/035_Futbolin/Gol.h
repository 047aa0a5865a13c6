#pragma once
// A goal's trigger: the ball entering it scores against the team whose goal it is.
#include "platform/core/Component.h"

namespace N035_Futbolin {

class Gol : public engine::Component {
public:
    bool equipoLocal = false;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N035_Futbolin
