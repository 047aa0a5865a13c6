#pragma once
// A zombie of the street: idle until the view comes near, then turns toward the nearest soldier and
// shuffles at him, draining his health while they touch; bullets and barrel blasts wear it down.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine
namespace Comun {
class BarraVida;
}

namespace N032_Comandos {

enum class TipoEnemigo : int { zombie = 0, lanzador = 1 };

class Enemigo : public engine::Component {
public:
    static constexpr float kVidaZombie = 5.f;
    static constexpr float kVidaLanzador = 8.f;
    static constexpr float kVelocidadBase = 0.2f;
    static constexpr float kVariacionVelocidad = 0.05f;
    static constexpr float kAnchoBarra = 10.f;
    static constexpr float kRadioCuerpo = 0.3f;
    // It wakes once it is no more than this far beyond the view's leading edge.
    static constexpr float kAlcanceVista = 2.f;
    static constexpr float kMargenDetras = 0.3f;

    TipoEnemigo tipoEnemigo = TipoEnemigo::zombie;
    float velocidadMaximaEnemigo = kVelocidadBase;
    float velocidadGiroEnemigo = 2.5f;
    engine::Ref<Comun::BarraVida> barraVida;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    // Damage from soldier numPlayer; a zombie already killed takes no more.
    void Herir(int numPlayer, float valor);
    void CambiarAnimacion();
    // The nearest active soldier (the first in child order on equal distances), or null.
    engine::GameObject* Objetivo() const;
    bool Muerto() const { return muerto_; }

private:
    engine::Ref<engine::Rigidbody2D> rb;
    bool muerto_ = false;
};

}  // namespace N032_Comandos
