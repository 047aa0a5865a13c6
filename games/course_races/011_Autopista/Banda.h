#pragma once
// One lane of the highway, a vertical strip one unit wide at a whole x: grass, road or rail. Road and
// rail lanes send their vehicles (cars, trains) along their length, all in the lane's one direction
// at its one speed, more often and faster at higher levels. A networked component: the networked race
// sends its type, direction, x and speed to the clients.
#include "platform/net/NetworkBehaviour.h"

namespace N011_Autopista {

class Banda : public engine::NetworkBehaviour {
public:
    // Where vehicles enter, from the centre line (they leave at the same distance past the other end
    // plus the margin below).
    static constexpr float kEntradaCoche = 8.f;
    static constexpr float kEntradaTren = 15.f;

    engine::SyncVar<int32_t> tipoBanda{this, 0};
    // -1: vehicles drive up the screen (+y); +1: down.
    engine::SyncVar<int32_t> sentido{this, -1};
    engine::SyncVar<float> posX{this, 0.f};
    engine::SyncVar<float> velocidad{this, 0.f};
    // Game time of the next vehicle; 0 until set.
    float nextVehiculo = 0;
    // The level that sets the lane's frequencies.
    int nivel = 3;

    void Start() override;
    // The server draws the start values before the lane is first sent, so its full form carries them.
    void OnStartServer() override;
    void Update() override;
    void SpawnCoche();

private:
    // Speed, next vehicle and direction for the lane's type and level, and its x.
    void SortearValores();
    bool sorteada = false;
    void CrearVehiculo(int indiceCoche, float entrada);
    void Decorar();
};

}  // namespace N011_Autopista
