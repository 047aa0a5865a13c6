#pragma once
// Script steps for the seats: press and release a player's button, push a player's stick.
#include "app/ScriptRunner.h"

namespace app {
// Adds {"press": N}, {"release": N}, {"stick": N, "dir": [x, y]} ({"dir": [0, 0]} lets go) and
// {"bot": N} (player N's seat is steered by the game's own bot from then on).
void AddSeatActions(ScriptRunner& runner);
}
