#pragma once
// A body block of a head's column: taken from the block pool when the head stacks, it runs with its
// column at the race speed, is knocked away by an obstacle (or when its head dies or arrives) and
// fades out, which hands it back to the pool.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace N038_Apilados {

class Cuerpo : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> spr;
    // The player whose column it belongs to, and his side (+1 floor, -1 ceiling).
    int numPlayer = 0;
    int sentido = 1;
    // Knocked away: no longer runs, falls through everything and fades.
    bool chocado = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& colision) override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // Readies a block taken from the pool for a player's column.
    void AsignarPlayer(int numPlayer, int sentido);
    void Chocar();

private:
    void Tocar(const engine::GameObject& otro);
};

}  // namespace N038_Apilados
