#pragma once
// A crossing: bins and posts pushed to the kerbs, every barrel kept, and up to eight cars that keep
// driving across the street, each at its own speed, coming back in on the far side.
#include <array>

#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo05 : public TramoComandos {
public:
    static constexpr int kMaxCoches = 8;
    // A car past this height comes back in at the far side.
    static constexpr float kLimiteY = 6.f;
    static constexpr float kEntradaY = 5.5f;

    engine::Ref<engine::GameObject> cochesGO;
    std::array<float, kMaxCoches> velocidadesCoches{};
    float maxVel = 2.f;
    float minVel = 0.5f;

    void Start() override;
    // Every frame, whether or not play runs.
    void Update() override;
    void ColocarObstaculos();
};

}  // namespace N032_Comandos
