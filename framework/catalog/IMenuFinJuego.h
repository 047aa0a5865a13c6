#pragma once
// The end-of-game entries of a game scene's menu as the games call them; the shell's MenuJuegos
// implements it, tests put a recording one in its place (MenuFinJuego).
#include <optional>
#include <vector>

#include "framework/catalog/IJuegos.h"

class IMenuFinJuego {
public:
    virtual ~IMenuFinJuego() = default;
    // The game that a rewarded continue resumes.
    virtual void RegistrarJuego(IJuegos* juego) = 0;
    // End of a Device or Wifi game without a level chain.
    virtual void AbrirMenuJuegoFinJuego() = 0;
    // End of a Single level; muerto when it was lost.
    virtual void AbrirMenuFinJuegoSingle(bool muerto) = 0;
    // End of a lost Single level with the rewarded continue offered.
    virtual void AbrirMenuRewarded() = 0;
    // End of a level of a Device chain; no list when every player was eliminated.
    virtual void AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& listaGanadores) = 0;
};
