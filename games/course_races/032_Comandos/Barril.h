#pragma once
// An explosive barrel standing in a section: a bullet sets it off, and while it bursts every zombie it
// touches dies at once, the kill counted for the soldier who shot it. Soldiers take no harm.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class CircleCollider2D;
}

namespace N032_Comandos {

class Barril : public engine::Component {
public:
    static constexpr float kRadioExplosion = 1.f;
    static constexpr float kDanoExplosion = 30.f;

    int numPlayer = 0;
    bool explosionado = false;
    // The solid circle that bodies bump into, grown by the blast (the trigger beside it stays).
    engine::Ref<engine::CircleCollider2D> circulo;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    void Explosionar();
    // The end of the blast: its animation calls it.
    void FinExplosion();
};

}  // namespace N032_Comandos
