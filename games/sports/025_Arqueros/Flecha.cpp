#include "games/sports/025_Arqueros/Flecha.h"

#include <cmath>

#include "games/sports/025_Arqueros/G025_Arqueros.h"
#include "games/sports/025_Arqueros/PlayerArquero.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N025_Arqueros {

void Flecha::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    aSource = GetComponent<engine::AudioSource>();
}

void Flecha::Disparar(float fuerza, int numPlayer_, bool bot_, bool plataformaSuperior) {
    if (sonidoDisparo) sonidoDisparo->Play();
    numPlayer = numPlayer_;
    bot = bot_;
    clavada = false;
    volando_ = true;
    if (rb) {
        // The body starts where the shooter put the arrow.
        rb->SetPosition(transform().position2D());
        rb->SetRotation(transform().eulerAngles().z);
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        const float g = std::fabs(rb->gravityScale());
        rb->SetGravityScale(plataformaSuperior ? -g : g);
        const engine::Vector3 x = transform().right();
        rb->SetVelocity(engine::Vector2(x.x, x.y) * fuerza);
    }
    CancelInvoke(&Flecha::DesactivarFlecha);
    Invoke(&Flecha::DesactivarFlecha, 6);
}

void Flecha::Update() {
    const G025_Arqueros* juego = G025_Arqueros::instance.Get();
    if (!juego || !juego->jugando || clavada || !rb) return;
    const engine::Vector2 v = rb->velocity();
    if (v.x != 0 || v.y != 0) transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(v.y, v.x) * 57.29578f));
}

void Flecha::OnTriggerEnter2D(engine::Collider2D& otro) {
    const G025_Arqueros* juego = G025_Arqueros::instance.Get();
    // Only an arrow in flight hits: a stuck one riding in an archer scores nothing more.
    if (!juego || !juego->jugando || !volando()) return;
    engine::GameObject& go = otro.gameObject();
    if (!go.CompareTag(PlayerArquero::kTag)) return;
    const auto* arquero = go.GetComponent<PlayerArquero>();
    if (!arquero || arquero->numPlayer == numPlayer) return;
    if (!(arquero->bot && bot)) G025_Arqueros::instance->RecibirFlechazo(arquero->numPlayer);
    if (sonidoClavar) sonidoClavar->Play();
    clavada = true;
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    transform().SetParent(&go.transform(), true);
}

void Flecha::DesactivarFlecha() {
    volando_ = false;
    G025_Arqueros* juego = G025_Arqueros::instance.Get();
    engine::Transform* padre = juego && juego->flechasGO ? &juego->flechasGO->transform() : nullptr;
    transform().SetParent(padre, true);
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    gameObject().SetActive(false);
}

}  // namespace N025_Arqueros
