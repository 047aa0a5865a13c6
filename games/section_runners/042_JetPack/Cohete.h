#pragma once
// A rocket in a section: it waits until the foremost player still flying comes within 30, then flies
// at him at 6 a second; while it is still beyond the right edge an alarm at the edge shows its height.
// Child 0 is the rocket body, child 1 the alarm sign.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N042_JetPack {

class Cohete : public engine::Component {
public:
    bool moviendo = true;
    float distanciaReaccion = 0;
    float velocidad = 0;
    engine::Ref<engine::GameObject> alarma;
    engine::Ref<engine::GameObject> cohete;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

// Whether an object's parent stands turned over (its rotation's z component is positive).
bool PadreGirado(const engine::Component& pieza);

}  // namespace N042_JetPack
