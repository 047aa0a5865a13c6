#pragma once
// One crosser of the highway race: a figure in the player's colour that moves exactly one lane toward
// -x per step. A human steps once per press of his button (Device) or per tap outside the interface
// (Single); a bot steps by ray casts that look for vehicles in its own lane and the lanes ahead.
// Whoever falls behind the right edge of the screen dies. A networked component: in the networked race
// the owner's phone steps him and tells the server with the command CmdAvanzar, and the server sends his
// position to every peer.
#include <array>
#include <string>

#include "platform/core/Object.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace N011_Autopista {

class JugadorAutopista : public engine::NetworkBehaviour {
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

    // The server takes a CmdAvanzar only as the stored position plus one step toward -x, within this
    // rounding on each axis, and no faster than a finger taps: 10 steps a second, after a burst of 10.
    static constexpr float kHolguraPaso = 0.001f;
    static constexpr float kPasosPorSegundo = 10.f;
    static constexpr float kRafagaPasos = 10.f;

    // The position shared by the networked race; its hook places the player.
    engine::SyncVar<engine::Vector3> posicion{this, engine::Vector3{0, 0, 0}, &JugadorAutopista::SetPosicion};
    engine::SyncVar<bool> bot{this, false};
    engine::SyncVar<int32_t> numPlayer{this, 0};
    // The press or touch of the last step is still held.
    bool pulsado = false;
    float IA_tiempo = 0;
    float IA_tiempo2 = 0;
    // Alternate from lane to lane.
    std::array<engine::Sprite, 2> spritesPasos{};
    engine::Ref<engine::SpriteRenderer> spr;
    // Already counted dead: a second report (another vehicle, the edge) in the same frame is ignored.
    bool muerto = false;
    // On the server: the steps the owner may still take now, and when that was counted.
    float pasosDisponibles = kRafagaPasos;
    float momentoPasos = -1.f;

    JugadorAutopista();
    void Start() override;
    void Update() override;

    // The hook of posicion: the player stands at the new position.
    void SetPosicion(engine::Vector3 oldPosicion, engine::Vector3 newPosicion);
    // The networked race: the owner's touch step and the server's bot.
    void UpdateWifi();
    void UpdateBotWifi();
    // One step here, then the new position to the server.
    void AvanzarWifi();

    // One lane toward -x.
    void Avanzar();
    // One step counted as the player's (Single counts player 0's toward the level).
    void Paso();
    void CambiarSprite();
    void UpdateDevice();
    void UpdateSingle();
    void UpdateBot();

    // Rotation of a vehicle about z, read by the bots: 0 drives up, 180 drives down.
    static bool SubeHaciaArriba(const engine::Transform& vehiculo);
    static bool BajaHaciaAbajo(const engine::Transform& vehiculo);

private:
    // On the server: the owner's position after his step, applied only when it is the stored one plus one
    // step and within the tapping rate; refused (with the reason) otherwise.
    engine::CommandResult CmdAvanzar(engine::NetReader& argumentos, int conexion, std::string& rechazo);
    // Takes one step of the owner's allowance; false when he has tapped faster than a finger can.
    bool TomarPaso();
};

}  // namespace N011_Autopista
