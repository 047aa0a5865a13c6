#pragma once
#include "platform/core/Scene.h"

// The pipe game's scene: the fixed view, the drifting sky, both grounds, the flapper and pipe-pair
// templates, the countdown and the seat buttons.
void BuildG018Scene(engine::Scene& scene);
