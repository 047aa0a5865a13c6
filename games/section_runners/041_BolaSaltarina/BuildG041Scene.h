#pragma once
// Builds the scene "G041_BolaSaltarina": the bouncing-ball race.
#include "platform/core/Scene.h"

void BuildG041Scene(engine::Scene& scene);
