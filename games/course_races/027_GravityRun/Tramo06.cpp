/*
 * Spins each child of aspasGO about its own z axis. Awake stores one random speed and one
 * direction per blade, in child order, and scatters the speed pads. Update fetches the children
 * again each frame and matches them to those lists by index, so the order of the blades must not
 * change in between.
 */
#include "games/course_races/027_GravityRun/Tramo06.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo06::Awake() {
    const auto aspas = AzarTramo::Hijos(aspasGO);
    velocidades.assign(aspas.size(), 0.f);
    sentidos.assign(aspas.size(), 1);
    for (size_t i = 0; i < aspas.size(); ++i) {
        velocidades[i] = Random::Range(90.f, 120.f);
        sentidos[i] = AzarTramo::Sentido();
    }
    // The shift is added to where the pad already stands, along its own x, so its own y stays as
    // built.
    for (Transform* pad : AzarTramo::Hijos(speedsGO))
        pad->Translate({Random::Range(-18.f, 18.f), 0, 0}, engine::Space::Self);
}

void Tramo06::Start() { sentido = AzarTramo::Girado(transform()) ? 1 : -1; }

void Tramo06::Update() {
    const auto aspas = AzarTramo::Hijos(aspasGO);
    const float dt = engine::Time::deltaTime();
    // The second bound keeps the index inside the lists if a blade joined after Awake.
    for (size_t i = 0; i < aspas.size() && i < sentidos.size(); ++i)
        aspas[i]->Rotate({0, 0, 1}, velocidades[i] * float(sentidos[i]) * dt, engine::Space::Self);
}

}  // namespace N027_GravityRun
