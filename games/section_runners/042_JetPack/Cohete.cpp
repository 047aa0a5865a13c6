/*
 * Drives a waiting rocket and its edge warning. Start finds both by child order, Update moves the
 * body and switches the warning, and LateUpdate then places the warning from the body's final
 * position. The distances rest on the leader position and the view edges held by G042_JetPack.
 */
#include "games/section_runners/042_JetPack/Cohete.h"

#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N042_JetPack {

bool PadreGirado(const engine::Component& pieza) {
    const engine::Transform* padre = pieza.transform().parent();
    return padre && padre->rotation().z > 0;
}

void Cohete::Start() {
    distanciaReaccion = 30;
    velocidad = 6;
    if (engine::Transform* cuerpo = transform().GetChild(0)) cohete = &cuerpo->gameObject();
    if (engine::Transform* aviso = transform().GetChild(1)) alarma = &aviso->gameObject();
    if (PadreGirado(*this) && cohete) cohete->transform().Rotate({0, 0, 180});
    if (alarma) alarma->SetActive(false);
}

void Cohete::Update() {
    const G042_JetPack* juego = G042_JetPack::instance.Get();
    engine::GameObject* cuerpo = cohete.Get();
    if (!juego || !juego->jugando || !cuerpo) return;
    engine::GameObject* aviso = alarma.Get();
    const float x = cuerpo->transform().position().x;
    // A lit alarm stays lit here only while the body is past the right edge. LateUpdate repeats
    // that test after the move, so an alarm switched on below for a rocket already in view is off
    // again within the same frame.
    if (aviso && !(x > juego->Bordes().derecho && aviso->activeSelf())) aviso->SetActive(false);
    if (x - juego->posXMaxJugador < distanciaReaccion) {
        if (aviso && !aviso->activeSelf()) aviso->SetActive(true);
        // World space keeps the flight toward smaller x even when the body or its parent is turned
        // over.
        cuerpo->transform().Translate({-velocidad * engine::Time::deltaTime(), 0, 0}, engine::Space::World);
    }
    if (cuerpo->transform().position().x < juego->Bordes().izquierdo - 2) gameObject().SetActive(false);
}

void Cohete::LateUpdate() {
    const G042_JetPack* juego = G042_JetPack::instance.Get();
    engine::GameObject* cuerpo = cohete.Get();
    engine::GameObject* aviso = alarma.Get();
    if (!juego || !juego->jugando || !cuerpo || !aviso) return;
    const engine::Vector3 p = cuerpo->transform().position();
    if (p.x > juego->Bordes().derecho && aviso->activeSelf())
        aviso->transform().SetPosition({juego->Bordes().derecho - 1, p.y, 0});
    else
        aviso->SetActive(false);
}

}  // namespace N042_JetPack
