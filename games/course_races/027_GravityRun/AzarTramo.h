#pragma once
// Shared steps of the track sections: whether a section is turned, the random pad rows and
// directions, and the children of a group as a list.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

class AzarTramo {
public:
    // The chain turns a section half a turn about z; its rotation's z component is then positive.
    static bool Girado(const engine::Transform& tramo) { return tramo.rotation().z > 0.f; }
    // One of the six pad rows: -3, -1.8, -0.6, 0.6, 1.8, 3.
    static float FilaPad();
    // -1 or +1 with equal chance.
    static int Sentido();
    // The children of a group, in order; none when the group is missing.
    static std::vector<engine::Transform*> Hijos(const engine::Ref<engine::GameObject>& grupo);
    // Moves a part along its own vertical axis (down in the world inside a turned section).
    static void MoverVertical(engine::Transform& parte, float distancia);
    // The world position with y replaced and z at 0.
    static void PonerY(engine::Transform& parte, float y);
    static void PonerX(engine::Transform& parte, float x);
};

}  // namespace N027_GravityRun
