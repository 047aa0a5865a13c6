#pragma once
// Builds the scene "G021_ComeCome": the wrapping field, the player and item templates, the seat
// buttons, the scoreboards, the two clocks and the Single fruit counter.
#include "platform/core/Scene.h"

void BuildG021Scene(engine::Scene& scene);
