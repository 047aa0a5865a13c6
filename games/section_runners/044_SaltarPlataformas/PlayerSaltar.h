#pragma once
// One climber: jumps one step up (-x) on a fresh press while he stands on a platform or the ground,
// rides the platform he stands on, passes up through platforms and lands on them coming down, and
// reports his arrival at the goal line or his fall out of the bottom (right) of the view.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace N044_SaltarPlataformas {

class PlayerSaltar : public engine::Component {
public:
    static constexpr const char* kTag = "G044_PlayerSaltar";
    static constexpr float kFuerzaSalto = 480;
    static constexpr float kEsperaSalto = 0.2f;
    // The player's half-size along x, from his centre to his feet.
    static constexpr float kMedio = 0.35f;

    int numPlayer = 0;
    bool bot = false;
    bool pulsado = false;
    float temporizadorSalto = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    bool grounded = false;
    int layerMaskSalto = 0;
    int layerMaskSuelo = 0;
    engine::Ref<engine::AudioSource> audioSource;
    bool finJuego = false;
    std::array<engine::Collider2D*, 5> contactos{};

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void ConfigurarPlayer(int nSprite);
    void Saltar();
    bool ComprobarBoton() const;
    void LlegadaMeta();

    // The colliders under his feet on these layers (at most contactos.size()), written to contactos.
    int Pies(int capas);
};

}  // namespace N044_SaltarPlataformas
