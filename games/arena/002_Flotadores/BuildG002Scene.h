#pragma once
// Builds the scene "G002_Flotadores": the round pool and its water trigger, the ring template, the
// sticks and the players' out sounds.
#include "platform/core/Scene.h"

void BuildG002Scene(engine::Scene& scene);
