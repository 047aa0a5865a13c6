#pragma once
// Builds the scene "G010_Rocas": the round arena, the figure and rock templates, the sticks.
#include "platform/core/Scene.h"

void BuildG010Scene(engine::Scene& scene);
