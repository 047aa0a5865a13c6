#pragma once
// A bullet of the platform shooter, an element of the bullet pool: flies along its x axis (turned like
// its shooter), hurts the first other fighter it touches and goes back to the pool on a hit or once
// past the moving camera's side.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N040_LuchaPlataformas {

class PlayerLucha;

class BalaJugador : public engine::Component {
public:
    // How far past the camera's side a bullet still flies.
    static constexpr float kMargenBorde = 0.3f;

    engine::Ref<PlayerLucha> player;
    float velocidadBala = 6;
    float sentido = 1;
    engine::Ref<engine::SpriteRenderer> spr;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // The shooter: the bullet starts at his muzzle, turned like him, in his colour.
    void AsignarBalaJugador(PlayerLucha& jugador);
    void InicializarBala(engine::Vector3 posicion, int sentidoBala);
    void Impacto();
};

}  // namespace N040_LuchaPlataformas
