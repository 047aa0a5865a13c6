/*
 * Flies a pooled shot from launch to burst. InicializarDisparo sets owner, place, heading and
 * deadline, Update moves it, and a contact or the deadline switches the object off instead of
 * destroying it, so it can be launched again. Damage is passed to G023_DisparoNaves, which keeps
 * the lives.
 */
#include "games/shooters/023_DisparoNaves/Disparo.h"

#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N023_DisparoNaves {

void Disparo::InicializarDisparo(int numPlayer_, bool bot_, engine::Vector2 posicion, engine::Vector2 direccion) {
    numPlayer = numPlayer_;
    bot = bot_;
    transform().SetPosition({posicion.x, posicion.y, 0});
    // The heading becomes a rotation about z: a direction of (0, 1) gives 90 degrees, and Update
    // then needs only local x.
    transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(direccion.y, direccion.x)));
    gameObject().SetActive(true);
    temporizadorDestruccion = engine::Time::time() + tiempoDestruccion;
}

void Disparo::Update() {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (!juego || !juego->jugando) return;
    transform().Translate({velocidadDisparo * engine::Time::deltaTime(), 0, 0});
    // At speed 10 for 4 s a shot covers about 40 units at most.
    if (engine::Time::time() > temporizadorDestruccion) gameObject().SetActive(false);
}

void Disparo::OnTriggerEnter2D(engine::Collider2D& otro) {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    // A shot that has already burst in this step must not hit a second collider.
    if (!juego || !juego->jugando || !gameObject().activeSelf()) return;
    engine::GameObject& go = otro.gameObject();
    if (go.CompareTag(PlayerDisparoNaves::kTag)) {
        const auto* nave = go.GetComponent<PlayerDisparoNaves>();
        if (!nave || nave->numPlayer == numPlayer) return;
        // Between bots the shot still bursts, but no life is lost.
        if (!(nave->bot && bot)) G023_DisparoNaves::instance->RecibirDisparo(nave->numPlayer);
        Explotar();
    } else if (go.CompareTag(kTagObstaculo)) {
        Explotar();
    }
}

void Disparo::Explotar() {
    if (G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get()) juego->MostrarExplosion(transform().position2D());
    gameObject().SetActive(false);
}

}  // namespace N023_DisparoNaves
