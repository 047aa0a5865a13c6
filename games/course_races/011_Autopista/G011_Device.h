#pragma once
// The race on one phone for one to six humans with their buttons, and bots up to six players: grows
// the lanes and moves the view. Removes itself (and the button set) unless Device is the mode in play.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ControlBotones;

namespace N011_Autopista {

class G011_Device : public engine::Component {
public:
    static inline engine::Ref<G011_Device> instance;

    engine::Ref<ControlBotones> controlBotones;
    float velocidadCamara = 0;
    float smoothTime = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace N011_Autopista
