#pragma once
// Builds the scene "G013_Paquetes": the road of five lanes between the zone column and the parcel
// slots, the templates of figures, zones, parcels and vehicles, the sticks, scoreboards, the two
// clocks and the Single parcel count.
#include "platform/core/Scene.h"

void BuildG013Scene(engine::Scene& scene);
