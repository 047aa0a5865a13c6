#pragma once
// Builds the scene "G003_CarreraObstaculos": the joystick obstacle race.
#include "platform/core/Scene.h"

void BuildG003Scene(engine::Scene& scene);
