#pragma once
// Builds the scene of the gravity-flip race.
#include "platform/core/Scene.h"

void BuildG027Scene(engine::Scene& scene);
