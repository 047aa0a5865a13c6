#pragma once
// A pooled missile: loaded on a plane's nose in its owner's colour, it flies straight ahead once
// fired, scores when it reaches the target and goes back to the pool then or 5 s after its shot.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N026_PathBezier {

class Misil : public engine::Component {
public:
    int numPlayer = 0;
    bool bot = false;
    // In flight.
    bool disparado = false;
    engine::Ref<engine::SpriteRenderer> spr;
    // Meets the target only in flight.
    engine::Ref<engine::CircleCollider2D> colMisil;
    float velocidadMisil = 3;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    void EstablecerPlayer(int numPlayer, bool bot);
    void DispararMisil();
    void DesactivarMisil();
};

}  // namespace N026_PathBezier
