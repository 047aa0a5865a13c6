#pragma once
// Main controller of the bouncing-ball race: the runner engine with the balls as its players.
#include <optional>

#include "games/common/GuardaCapas.h"
#include "games/common/MotorRunner.h"
#include "platform/core/Object.h"

namespace N041_BolaSaltarina {

class G041_BolaSaltarina : public Comun::MotorRunner {
public:
    static constexpr int kJuegoID = 41;

    // The controller of the current scene.
    static inline engine::Ref<G041_BolaSaltarina> instance;

    int JuegoID() const override { return kJuegoID; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The collision matrix before the race set its own, put back when it goes.
    std::optional<Comun::GuardaCapas> capas_;
};

}  // namespace N041_BolaSaltarina
