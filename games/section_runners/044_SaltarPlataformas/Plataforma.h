#pragma once
// A platform of the climber: slides along y and wraps at the band's ends, is removed once it is below
// the view; a blinking one comes and goes on its own period, a crumbling one goes when jumped from.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N044_SaltarPlataformas {

class Plataforma : public engine::Component {
public:
    static constexpr int kNinguna = 0, kNormal = 1, kParpadeo = 2, kRompible = 3;
    static constexpr float kLimite = 5;

    float sentido = 1;
    int tipoPlataforma = kNormal;
    bool activoParpadeo = false;
    float temporizadorParpadeo = 0;
    float frecuenciaParpadeo = 2;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::SpriteRenderer> spr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Parpadear();
    // Lets go of the players riding it, then removes it.
    void DestruirPlataforma();

private:
    void LlevarJinetes(float dy);
};

}  // namespace N044_SaltarPlataformas
