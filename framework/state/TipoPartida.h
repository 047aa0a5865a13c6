#pragma once
// How the current game was chosen; the single-player list shows an icon by it.

enum class TipoPartida : int { seleccionar = 0, random = 1, torneo = 2 };
