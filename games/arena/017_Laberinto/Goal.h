#pragma once
// The maze's exit: a racer entering it leaves the race.
#include "platform/core/Component.h"

namespace N017_Laberinto {

class Goal : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N017_Laberinto
