#include "games/section_runners/038_Apilados/G038_Apilados.h"

#include "games/section_runners/038_Apilados/Cuerpo.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace N038_Apilados {

void G038_Apilados::Awake() {
    if (instance && instance.Get() != this) {
        MotorRunner::Awake();  // the engine's own check removes the copy
        return;
    }
    instance = this;
    MotorRunner::Awake();
}

void G038_Apilados::TrasCrear() {
    // Kept for the rest of the run's games until the options screen puts the remembered value back.
    engine::Physics2D::defaultContactOffset = kContactOffset;
}

void G038_Apilados::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
    MotorRunner::OnDestroy();
}

void G038_Apilados::DerribarColumna(int numPlayer) {
    engine::GameObject* cuerpos = cuerposGO.Get();
    if (!cuerpos) return;
    for (engine::Transform* hijo : cuerpos->transform().children()) {
        if (!hijo->gameObject().activeSelf()) continue;
        Cuerpo* cuerpo = hijo->gameObject().GetComponent<Cuerpo>();
        if (cuerpo && cuerpo->numPlayer == numPlayer && !cuerpo->chocado) cuerpo->Chocar();
    }
}

}  // namespace N038_Apilados
