#pragma once
// A bullet of the dogfight (an element of the game's bullet pool): flies straight along x the way its
// ship faced, harms the first other ship it touches (a bot's bullet bursts on another bot unharmed),
// vanishes on a shield, and bursts in a short growing and shrinking flash.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N043_DueloNaves {

class PlayerNaveDuelo;

class Bala : public engine::Component {
public:
    engine::Ref<PlayerNaveDuelo> player;
    int sentido = 1;
    float velocidadBala = 6;
    engine::Ref<engine::SpriteRenderer> spr;
    // The looks of weapons 0, 1 and 2, and of the impact.
    std::vector<engine::Sprite> spritesBalas;
    engine::Sprite explosion;
    bool impacto = false;
    int balaActual = 0;
    engine::Ref<engine::AudioSource> audioSourceBala;
    engine::Ref<engine::AudioSource> audioSourceExplosion;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // Launches it from a point along +x or -x with a weapon's look.
    void InicializarBala(engine::Vector3 posicion, int sentido, int balaActual);
    void Impacto();
    // Sets the shooter and moves the bullet to its ship's first child.
    void AsignarBalaJugador(PlayerNaveDuelo& jugador);

private:
    void Mostrar(int look);
    static engine::Routine EfectoImpacto(engine::Ref<Bala> bala);
    engine::Ref<engine::Collider2D> col;
};

}  // namespace N043_DueloNaves
