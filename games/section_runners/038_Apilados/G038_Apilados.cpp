#include "games/section_runners/038_Apilados/G038_Apilados.h"

#include "games/section_runners/038_Apilados/Cuerpo.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace N038_Apilados {

const Comun::FichaJuego& G038_Apilados::Ficha() const {
    static const Comun::FichaJuego ficha = FichaCarrera(kJuegoID);
    return ficha;
}

void G038_Apilados::AlDespertar() {
    MotorRunner::AlDespertar();
    // Kept for the rest of the run's games until the options screen puts the remembered value back.
    engine::Physics2D::defaultContactOffset = kContactOffset;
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
