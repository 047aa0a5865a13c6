#pragma once
// Builds the scene "G038_Apilados": the stacked-heads race.
#include "platform/core/Scene.h"

void BuildG038Scene(engine::Scene& scene);
