#pragma once
// Builds the scene "G011_Autopista": the race controller with its death sounds, the three mode
// objects, the camera, the parents of players, lanes and vehicles, their templates and pictures,
// the players' buttons and the Single step counter.
#include "platform/core/Scene.h"

void BuildG011Scene(engine::Scene& scene);
