#pragma once
// One crosser of the highway race: a figure in the player's colour that moves exactly one lane toward
// -x per step. A human steps once per press of his button (Device) or per tap outside the interface
// (Single); a bot steps by ray casts that look for vehicles in its own lane and the lanes ahead.
// Whoever falls behind the right edge of the screen dies.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace N011_Autopista {

class JugadorAutopista : public engine::Component {
public:
    static inline const char* kTag = "G011_Jugador";
    // The vehicles' layer, on which the bots' rays look.
    static inline const char* kCapaVehiculos = "miLayer0";
    // Rows above and below the bot that its look ahead checks.
    static constexpr float kFilaBot = 0.7f;
    static constexpr float kAlcanceAdelante = 3.f;
    static constexpr float kAlcanceDiagonal = 2.5f;
    static constexpr float kAlcanceHuida = 1.f;
    static constexpr float kPausaPaso = 0.5f;
    static constexpr float kPausaHuida = 0.3f;

    // The position shared by the networked race; not read here.
    engine::Vector3 posicion{0, 0, 0};
    bool bot = false;
    int numPlayer = 0;
    // The press or touch of the last step is still held.
    bool pulsado = false;
    float IA_tiempo = 0;
    float IA_tiempo2 = 0;
    // Alternate from lane to lane.
    std::array<engine::Sprite, 2> spritesPasos{};
    engine::Ref<engine::SpriteRenderer> spr;
    // Already counted dead: a second report (another vehicle, the edge) in the same frame is ignored.
    bool muerto = false;

    void Start() override;
    void Update() override;

    // One lane toward -x.
    void Avanzar();
    void CambiarSprite();
    void UpdateDevice();
    void UpdateSingle();
    void UpdateBot();

    // Rotation of a vehicle about z, read by the bots: 0 drives up, 180 drives down.
    static bool SubeHaciaArriba(const engine::Transform& vehiculo);
    static bool BajaHaciaAbajo(const engine::Transform& vehiculo);
};

}  // namespace N011_Autopista
