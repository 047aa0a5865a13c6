#pragma once
// The mode object of the networked race, a networked component every peer's scene holds. It stays only
// when Wifi is the mode in play. When the server starts it makes the players (one per connection, owned by
// it, then bots) and the starting grass; every frame the server finds the leader, keeps the lane front
// ahead of him and removes lanes behind the view; every peer's view follows the leader it was sent.
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/net/NetworkBehaviour.h"

namespace N011_Autopista {

class G011_Wifi : public engine::NetworkBehaviour {
public:
    // Its id in every peer's scene.
    static constexpr uint32_t kSceneId = 11;
    // The starting grass reaches this x.
    static constexpr float kFinSalida = 12.f;
    // Lanes this far right of the view's centre are removed.
    static constexpr float kMargenBorrado = 12.f;
    // The lane front makes at most about this many lanes in one frame; the rest come in the next ones.
    static constexpr int kMaxBandasPorFrame = 40;

    static inline engine::Ref<G011_Wifi> instance;

    engine::SyncVar<int32_t> jugadoresTotales{this, 0};
    engine::SyncVar<int32_t> jugadoresBots{this, 0};
    // Human players, one per connection of the server.
    engine::SyncVar<int32_t> jugadoresWifi{this, 0};
    // x of the leading player, found by the server.
    engine::SyncVar<float> posicionXMaxJugador{this, 0.f};
    // The view's smoothing velocity, per peer.
    float velocidadCamara = 0;
    float smoothTime = 0.2f;

    void Awake() override;
    void OnDestroy() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void Update() override;
    void LateUpdate() override;

    // The server's lane front: lanes ahead of the synchronised leader, each one spawned.
    void CrearBandas();
};

}  // namespace N011_Autopista
