/*
 * Fires pooled bullets from a gunner while he is inside the view. Update first arms or disarms him
 * by the view's edges, then waits for the shot timer, and only then takes a bullet, places it,
 * turns it and activates it.
 */
#include "games/section_runners/042_JetPack/Pistolero.h"

#include "games/common/PoolDinamico.h"
#include "games/section_runners/042_JetPack/Cohete.h"
#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N042_JetPack {

void Pistolero::Start() {
    if (PadreGirado(*this)) transform().Rotate({0, 180, 0});
    aSource = GetComponent<engine::AudioSource>();
}

void Pistolero::Update() {
    const G042_JetPack* juego = G042_JetPack::instance.Get();
    if (!juego || !juego->jugando) return;
    const float x = transform().position().x;
    if (!disparando) {
        if (x < juego->Bordes().derecho) disparando = true;
        // The first shot waits for the next frame; the timer starts at 0, so it then leaves
        // without a further wait.
        return;
    }
    // Tested before firing: a gunner behind the view is armed again by the right-edge test, but is
    // disarmed here before he can shoot.
    if (x < juego->Bordes().izquierdo) disparando = false;
    if (!disparando || engine::Time::time() <= temporizadorDisparo) return;
    Comun::PoolDinamico* pool = juego->PoolBalas.Get();
    engine::GameObject* bala = pool ? pool->ObtenerElemento() : nullptr;
    // With no bullet to be had the timer is left alone, so he tries again on the next frame.
    if (!bala) return;
    const engine::Transform* boca = transform().GetChild(0);
    bala->transform().SetPosition(boca ? boca->position() : transform().position());
    // The rotation is set afresh because Rotate adds to what is there, and a reused bullet would
    // otherwise keep its previous turn.
    bala->transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
    bala->transform().Rotate({0, 0, PadreGirado(*this) ? -kAnguloDisparo : kAnguloDisparo});
    if (engine::AudioSource* audio = aSource.Get()) audio->Play();
    bala->SetActive(true);
    temporizadorDisparo = engine::Time::time() + frecuenciaDisparo;
}

}  // namespace N042_JetPack
