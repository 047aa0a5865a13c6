#pragma once
// Main controller of the bouncing-ball race: the runner engine with the balls as its players.
#include "games/common/MotorRunner.h"
#include "platform/core/Object.h"

namespace N041_BolaSaltarina {

class G041_BolaSaltarina : public Comun::JuegoRunner<G041_BolaSaltarina> {
public:
    static constexpr int kJuegoID = 41;

    // The controller of the current scene.
    static inline engine::Ref<G041_BolaSaltarina> instance;

    const Comun::FichaJuego& Ficha() const override;

protected:
    void AlDespertar() override;
};

}  // namespace N041_BolaSaltarina
