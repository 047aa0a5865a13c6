#pragma once
// An enemy ship of the kill race: it comes in from beyond the right edge at a random height, flies
// left and fires back. Shot down or rammed, it stops, loses its collider and explodes for 3 s.
#include "platform/core/Component.h"

namespace N014_Naves {

class Enemigo : public engine::Component {
public:
    static constexpr const char* kTag = "G014_Enemigo";

    float proximaBala = 0;
    float velocidad = 3;
    // Already shot down or rammed: it counts no second kill while it lingers.
    bool derribado = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Stops it, removes its collider, plays its sound and explosion, and removes it 3 s later.
    void Derribar();

private:
    void Disparar();
};

}  // namespace N014_Naves
