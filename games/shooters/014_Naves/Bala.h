#pragma once
// A bullet of the kill race, fired by a player ship (rightward) or by an enemy (leftward). A ship's
// bullet shoots down an enemy on screen and counts the kill for its shooter; an enemy's bullet makes
// a ship blink; two bullets of opposite sides that meet both vanish.
#include "platform/core/Component.h"

namespace engine {
class Collider2D;
}

namespace N014_Naves {

class Bala : public engine::Component {
public:
    static constexpr const char* kTagNave = "G014_BalaNave";
    static constexpr const char* kTagEnemigo = "G014_BalaEnemigo";

    bool deNave = false;
    int numPlayer = 0;
    int sentido = 1;
    float velocidad = 5;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N014_Naves
