#pragma once
#include "platform/core/Scene.h"

// The platform climber's scene: the sideways shaft with its walls, the looping sky, the ground and the
// goal line, the player, platform and enemy templates and the seat buttons.
void BuildG044Scene(engine::Scene& scene);
