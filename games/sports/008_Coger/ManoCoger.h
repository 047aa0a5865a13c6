#pragma once
// One hand of the coin grab, shown as its state: reaching to the centre while it grabs, with a
// padlock while it is blocked.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N008_Coger {

class ManoCoger : public engine::Component {
public:
    static constexpr float kAlcance = 0.8f;
    int numPlayer = 0;
    // The part that reaches (first child) and the padlock.
    engine::Ref<engine::GameObject> brazo;
    engine::Ref<engine::GameObject> candado;

    void LateUpdate() override;
};

}  // namespace N008_Coger
