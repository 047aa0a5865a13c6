/*
 * Draws a pad row separately for each of the stretch's sprint pads, once, as the section wakes;
 * two pads may land on the same row, and an unset reference is skipped.
 */
#include "games/course_races/027_GravityRun/Tramo01.h"

#include <cmath>

#include "games/course_races/027_GravityRun/AzarTramo.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N027_GravityRun {

using engine::Random;
using engine::Transform;

void Tramo01::Awake() {
    for (Sprint* pad : {sprint1.Get(), sprint2.Get(), sprint3.Get()})
        if (pad) AzarTramo::PonerY(pad->transform(), AzarTramo::FilaPad());
}

}  // namespace N027_GravityRun
