/*
 * Draws a separate x for each pad as the section wakes, then settles at Start whether the crates
 * are active.
 */
#include "games/course_races/027_GravityRun/Tramo02.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo02::Awake() {
    for (Transform* pad : AzarTramo::Hijos(speedsGO)) AzarTramo::PonerX(*pad, Random::Range(0.6f, 12.f));
}

// Start runs after Awake, so a turn given to the copy in between is already seen here.
void Tramo02::Start() {
    if (cajasGO) cajasGO->SetActive(AzarTramo::Girado(transform()));
}

}  // namespace N027_GravityRun
