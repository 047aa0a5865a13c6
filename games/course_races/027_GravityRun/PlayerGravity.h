#pragma once
// One robot runner of the gravity-flip race: runs right at a speed tied to the view's, falls toward
// its own floor, and turns its gravity over when its button goes down while it stands on something.
// Bots use the same runner and flip from a look-ahead along the track.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Animator;
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

namespace N027_GravityRun {

class PlayerGravity : public engine::Component {
public:
    static constexpr const char* kTag = "G027_PlayerGravity";
    static constexpr const char* kTagTierra = "G027_Tierra";
    // The solid track; the ground check also accepts miLayer1, the bots' look-ahead does not.
    static constexpr const char* kCapaPista = "miLayer0";
    static constexpr const char* kCapaSoporte = "miLayer1";

    int numPlayer = 0;
    // A bot's seat (never a person's, even one handed to the bot).
    bool bot = false;
    float velocidad = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    // The button was already down at the last check: only a fresh press flips.
    bool pulsado = false;
    // Kept by PlayerSuelo; nothing reads it.
    bool tocandoTierra = false;
    bool tocandoTierraBoxCast = false;
    bool enSprint = false;
    float timerSprint = 0;
    float tiempoSprint = 2.f;
    engine::Vector2 sizeCollider{1, 1};
    engine::Vector2 offsetCollider{0, 0};
    engine::Vector3 suelo_boxPosition{0, 0, 0};
    engine::Vector3 suelo_boxSize{0, 0, 0};
    float suelo_altoBox = 0.1f;
    engine::Vector3 frente_boxPosition{0, 0, 0};
    engine::Vector3 frente_boxSize{0, 0, 0};
    float frente_anchoBox = 1.f;

    void Awake() override;
    // Speed, ground check and the button, while the race runs.
    void Update() override;

    // The look from the controller's shuffled looks, the trail in the player's colour.
    void AsignarColor();
    // One physics step of running (called by the controller for active runners while it plays).
    void MoverJugador();
    // 1.5 times the speed for tiempoSprint seconds; a second pad restarts the time.
    void Sprint();
    // Gravity over to the other side, from rest, the robot turned upside down.
    void CambiarGravedad();
    bool TocandoTierra() const { return tocandoTierraBoxCast; }

    // +1 while the floor is below, -1 once turned over.
    float SignoOrientacion() const;
    // Steered by the bot code: a bot, or a person's seat handed to the bot (its pace, its flips).
    bool DirigidoPorBot() const;
    // The ground check of this frame (also run on its own by tests).
    void ComprobarSuelo();
    // A bot's look-ahead: flips, when grounded, ahead of a gap or an obstacle.
    void IABot();
    // The look's animator state name for a look number.
    static std::string NombreAspecto(int aspecto) { return "robot0" + std::to_string(aspecto); }

private:
    void CalcularVelocidad();
    void LeerBoton();
};

}  // namespace N027_GravityRun
