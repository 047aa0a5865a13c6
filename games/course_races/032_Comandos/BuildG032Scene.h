#pragma once
#include "platform/core/Scene.h"

// The zombie street race's scene: the street's starting section and templates, the soldiers, zombies
// and bullets, the view, the seat buttons and the Single countdown.
void BuildG032Scene(engine::Scene& scene);
