#pragma once
// Builds the scene "G034_Serpientes": the arena between the seats' sticks and its walls, the snake,
// ring and food templates, the sticks, the scoreboards, the two clocks and the Single ring counter.
#include "platform/core/Scene.h"

void BuildG034Scene(engine::Scene& scene);
