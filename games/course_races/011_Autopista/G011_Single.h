#pragma once
// The race for one human against bots through numbered levels: a level is won after level x 50 steps
// of the human (his own or his bot's). Counts the steps, grows the lanes and moves the view; removes itself unless Single is
// the mode in play.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N011_Autopista {

class G011_Single : public engine::Component {
public:
    static constexpr int kPasosPorNivel = 50;
    static inline engine::Ref<G011_Single> instance;

    int single_metrosTotales = 0;
    int single_metrosActuales = 0;
    float velocidadCamara = 0;
    float smoothTime = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Shows the count and ends the level as won once it is reached.
    void ActualizarMetros();
};

}  // namespace N011_Autopista
