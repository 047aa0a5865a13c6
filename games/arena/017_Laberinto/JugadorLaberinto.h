#pragma once
// A racer in the maze: a person's pushed by his stick, a bot's wandering the corridors with three
// feelers ahead and a side probe now and then.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
}

namespace N017_Laberinto {

class JugadorLaberinto : public engine::Component {
public:
    bool bot = false;
    int numPlayer = 0;
    float aceleracionOriginal = 180, maxVelocidadOriginal = 380, velRotacionOriginal = 2;
    float aceleracion = 0, maxVelocidad = 0, velRotacion = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    float IA_maxVelocity = 100, IA_maxForce = 200, IA_factor = 2;

    void Start() override;
    void FixedUpdate() override;
    void UpdateJugador();
    void UpdateBot();
};

}  // namespace N017_Laberinto
