#pragma once
// The play mode chosen on the start screen.

enum class TipoJugar : int { single = 0, device = 1, wifi = 2, online = 3 };
