#pragma once
// Builds the scene "G019_Esquivar": the square, the dodger and ball templates, the sticks, the
// scoreboards, the two clocks and the Single hit counter.
#include "platform/core/Scene.h"

void BuildG019Scene(engine::Scene& scene);
