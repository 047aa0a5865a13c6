#pragma once
// Builds the scene "G017_Laberinto": the maze generator with its walled cell template, the racers, the
// goal, the night cover, the day-night pickup, the sticks and the two clocks.
#include "platform/core/Scene.h"

void BuildG017Scene(engine::Scene& scene);
