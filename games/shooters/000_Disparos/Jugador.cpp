/*
 * Turns one button into spinning, shooting and moving. The controller calls Pulsado with the
 * button state, which compares it with avanzando to tell a new press from a hold or a release.
 * Frente supplies the direction for both movement and shots, and Morir strips the ship down and
 * tells the controller. Update only times the muzzle flash.
 */
#include "games/shooters/000_Disparos/Jugador.h"

#include "games/shooters/000_Disparos/Bala.h"
#include "games/shooters/000_Disparos/G000_Disparos.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N000_Disparos {

void Jugador::Start() {
    audioDisparo = GetComponent<engine::AudioSource>();
    if (colorJugador) audioMuerto = colorJugador->gameObject().GetComponent<engine::AudioSource>();
    // Drawing a 1 flips the starting spin, so ships need not all turn the same way.
    if (engine::Random::Range(0, 2) == 1) sentido = -sentido;
}

void Jugador::Update() {
    // The flash shows for a tenth of a second after each shot, whether or not play runs.
    if (disparo && engine::Time::time() - timeDisparo > 0.1f) {
        if (puntoDisparoGO) puntoDisparoGO->SetActive(false);
        disparo = false;
    }
}

engine::Vector2 Jugador::Frente() const {
    // Without a muzzle the ship's own x axis serves as forward, matching the dart's shape.
    if (!puntoDisparoGO) {
        const engine::Vector3 derecha = transform().right();
        return engine::Vec2::Normalized({derecha.x, derecha.y});
    }
    return engine::Vec2::Normalized(puntoDisparoGO->transform().position2D() - transform().position2D());
}

void Jugador::Pulsado(bool pulsado) {
    if (muerto) return;
    // The frame of the press only fires; movement starts on the next call if the button is still
    // down, so a one-frame tap shoots without advancing.
    if (pulsado && !avanzando) {
        avanzando = true;
        Disparar();
    } else if (pulsado) {
        const engine::Vector2 paso = Frente() * (velocidad * engine::Time::deltaTime());
        transform().Translate({paso.x, paso.y, 0}, engine::Space::World);
    } else {
        // avanzando is still true only on the first released call, so the spin reverses once. The
        // turn below already uses the new sign: at 240 degrees per second, a 0.02 s frame turns
        // 4.8 degrees.
        if (avanzando) {
            avanzando = false;
            sentido = -sentido;
        }
        transform().Rotate({0, 0, sentido * velocidaGiro * engine::Time::deltaTime()});
    }
}

void Jugador::Disparar() {
    if (audioDisparo) audioDisparo->Play();
    const engine::Vector2 f = Frente();
    if (bala) {
        const engine::Vector3 boca = puntoDisparoGO ? puntoDisparoGO->transform().position() : transform().position();
        // Created unrotated, then AsignarDireccion turns it. Without a template the sound and
        // flash still play.
        engine::GameObject* go = engine::Instantiate(*bala, boca, engine::Quat::identity());
        if (auto* nueva = go->GetComponent<Bala>()) nueva->AsignarDireccion(f);
    }
    timeDisparo = engine::Time::time();
    if (puntoDisparoGO) puntoDisparoGO->SetActive(true);
    disparo = true;
}

void Jugador::Morir() {
    // Makes a second hit harmless, so the controller hears of each ship once.
    if (muerto) return;
    if (audioMuerto) audioMuerto->Play();
    // Nothing can hit or push it any more; a small mark of its colour stays where it was.
    for (auto* collider : GetComponents<engine::Collider2D>()) engine::Destroy(collider);
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) engine::Destroy(rb);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sprite = engine::Sprite();
    muerto = true;
    if (colorJugador) {
        engine::Transform& marca = colorJugador->transform();
        marca.SetLocalScale(marca.localScale() * 0.3f);
    }
    // Reported last, when the ship is already marked dead and stripped, because this may end the
    // game.
    if (G000_Disparos* juego = G000_Disparos::instance.Get()) juego->JugadorFuera(numero);
}

}  // namespace N000_Disparos
