#pragma once
// The columns of Tramo09 under a second name, for a second section template.
#include "games/course_races/027_GravityRun/Tramo09.h"

namespace N027_GravityRun {

class Tramo11 : public Tramo09 {};

}  // namespace N027_GravityRun
