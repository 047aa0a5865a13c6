#pragma once
// A screen element that shows the player count of the run when its scene starts.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace shell {

class ControladorPartida : public engine::Component {
public:
    engine::Ref<engine::Text> txtNumeroJugadores;

    void Start() override;
};

}  // namespace shell
