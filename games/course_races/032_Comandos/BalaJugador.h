#pragma once
// A soldier's bullet, taken from the game's pool: flies along the soldier's heading at the shot and
// goes back to the pool (deactivated) when it leaves the street or meets an obstacle.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace N032_Comandos {

class BalaJugador : public engine::Component {
public:
    // Bullets leave play this far beyond the view's edges and above or below the street.
    static constexpr float kMargenX = 0.3f;
    static constexpr float kLimiteY = 4.3f;

    int numPlayer = 0;
    float velocidadBala = 4.f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Aims the bullet for soldier numJugador: at his muzzle, along his heading, in his colour.
    void AsignarBalaJugador(int numJugador);

private:
    engine::Ref<engine::SpriteRenderer> spr;
};

}  // namespace N032_Comandos
