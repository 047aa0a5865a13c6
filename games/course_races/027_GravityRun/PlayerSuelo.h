#pragma once
// A trigger under a runner that keeps a second ground flag (the floor, or another runner) and logs
// what player 0's sensor touches. Nothing reads the flag; the ground check of the runner decides.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class PlayerGravity;

class PlayerSuelo : public engine::Component {
public:
    engine::Ref<PlayerGravity> padreScript;
    // A touch was seen since the last end of frame: a leave in the same frame does not clear the flag.
    bool semaforo = false;

    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D& otro) override;
    void OnTriggerExit2D(engine::Collider2D& otro) override;
    void LateUpdate() override { semaforo = false; }

private:
    // The floor, or a runner other than the parent.
    bool EsSoporte(const engine::Collider2D& otro) const;
};

}  // namespace N027_GravityRun
