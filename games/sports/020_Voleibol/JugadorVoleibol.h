#pragma once
// One volleyball player: on the ground the stick pushed up jumps (a little sideways if it leans),
// pushed sideways walks, moving the body directly; in the air the stick does nothing.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace N020_Voleibol {

class JugadorVoleibol : public engine::Component {
public:
    static constexpr const char* kTag = "G020_JugadorVoleibol";

    bool bot = false;
    int numPlayer = 0;
    float fuerzaSalto = 500;
    float velocidadX = 4;
    float posSuelo = -2.9f;
    engine::Ref<engine::Rigidbody2D> rb;
    bool enSuelo = true;

    void Awake() override;
    void FixedUpdate() override;

    void UpdateJugador();
    // On the ground: not moving up or down, at or below the ground height.
    bool EnSuelo() const;
    void UpdateBot() {}
};

}  // namespace N020_Voleibol
