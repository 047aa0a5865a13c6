#pragma once
// One ship of the elimination shooter: it spins while its button is up, fires one bullet on each
// press, moves toward its muzzle while held, and reverses its spin on each release. One hit puts it out.
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace N000_Disparos {

class Jugador : public engine::Component {
public:
    static constexpr const char* kTag = "G000_Jugador";

    engine::TemplateRef bala;
    float velocidad = 2.5f;
    float velocidaGiro = 240;
    // +1 spins counter-clockwise, -1 clockwise.
    float sentido = 1;
    // The muzzle: its place ahead of the centre is the ship's forward; the object is the flash.
    engine::Ref<engine::GameObject> puntoDisparoGO;
    float timeDisparo = 0;
    bool disparo = false;
    bool avanzando = false;
    bool muerto = false;
    engine::Ref<engine::SpriteRenderer> colorJugador;
    engine::Ref<engine::AudioSource> audioDisparo;
    engine::Ref<engine::AudioSource> audioMuerto;
    // The player's number, set by the controller.
    int numero = 0;

    void Start() override;
    void Update() override;

    // This frame's button state.
    void Pulsado(bool pulsado);
    void Morir();
    // The unit vector from the ship to its muzzle.
    engine::Vector2 Frente() const;

private:
    void Disparar();
};

}  // namespace N000_Disparos
