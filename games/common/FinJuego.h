#pragma once
// A game's end, once: however many reasons to end arrive in one step, the first one ends the game
// and opens the end menu; the rest do nothing until the game resumes (a rewarded continue).
#include <optional>
#include <vector>

namespace Comun {

class FinJuego {
public:
    // True the first time after the start or a Reanudar; the caller then ends the game.
    bool Terminar();
    // The game plays on (after a continue): the next end counts again.
    void Reanudar() { terminado_ = false; }
    bool terminado() const { return terminado_; }

    // The end of a Single level with its menu: a win shows the result; a loss offers the rewarded
    // continue while none was used in this level, else shows the loss. False when already ended.
    bool Single(bool muerto, bool continuarUsado);
    // The end of a level of a Device chain; no list when every player was eliminated.
    bool DeviceNiveles(const std::optional<std::vector<int>>& ganadores);
    // The end of a game without a level chain (Device, Wifi).
    bool Device();

private:
    bool terminado_ = false;
};

}  // namespace Comun
