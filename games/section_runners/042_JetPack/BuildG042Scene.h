#pragma once
// Builds the scene "G042_JetPack": the jet-pack race.
#include "platform/core/Scene.h"

void BuildG042Scene(engine::Scene& scene);
