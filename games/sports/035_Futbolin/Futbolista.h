#pragma once
// One figure on a rod: it drives the ball it touches towards its team's attacking side, and its whole
// rod shows the kick for a moment.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class SpriteRenderer;
}

namespace N035_Futbolin {

class Futbolista : public engine::Component {
public:
    static constexpr float kDuracionGolpeo = 0.2f;
    // The least forward part of a kick.
    static constexpr float kEmpujeMinimo = 0.1f;

    // The way the figure's team attacks: +x local, -x visitor.
    engine::Vector2 sentido{1, 0};
    float fuerzaGolpeo = 2.5f;
    bool equipoLocal = true;
    engine::Ref<engine::SpriteRenderer> spr;
    int indiceSprite = 0;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The kick for a ball at `pelota` seen from a figure at `figura` attacking along `sentido`: a ball
    // behind the figure is sent forward with the same y part; one level with
    // the rod's line still goes forward a little.
    static engine::Vector2 DireccionGolpeo(engine::Vector2 figura, engine::Vector2 pelota, engine::Vector2 sentido);
    // Every figure of this one's rod in the kicking picture, back to standing after a moment.
    void AnimiacionGolpear();

private:
    void PonerSpriteMando(bool golpeando);
};

}  // namespace N035_Futbolin
