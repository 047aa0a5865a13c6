#pragma once
// Script steps for the seats: press and release a player's button, push a player's stick.
#include "app/ScriptRunner.h"

namespace app {
// Adds {"press": N}, {"release": N} and {"stick": N, "dir": [x, y]} ({"dir": [0, 0]} lets go).
void AddSeatActions(ScriptRunner& runner);
}
