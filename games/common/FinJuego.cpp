/*
 * Guards each way of ending a game with one flag, so only the first opens a menu.
 */
#include "games/common/FinJuego.h"

#include "framework/catalog/MenuFinJuego.h"

namespace Comun {

bool FinJuego::Terminar() {
    if (terminado_) return false;
    // Set before the caller opens its menu, so an end triggered from there is refused.
    terminado_ = true;
    return true;
}

bool FinJuego::Single(bool muerto, bool continuarUsado) {
    if (!Terminar()) return false;
    IMenuFinJuego& menu = MenuFinJuego::Actual();
    // A win ignores continuarUsado; only a loss depends on it.
    if (!muerto) menu.AbrirMenuFinJuegoSingle(false);
    else if (!continuarUsado) menu.AbrirMenuRewarded();
    else menu.AbrirMenuFinJuegoSingle(true);
    return true;
}

bool FinJuego::DeviceNiveles(const std::optional<std::vector<int>>& ganadores) {
    if (!Terminar()) return false;
    MenuFinJuego::Actual().AbrirMenuJuegoFinJuegoDeviceNiveles(ganadores);
    return true;
}

bool FinJuego::Device() {
    if (!Terminar()) return false;
    MenuFinJuego::Actual().AbrirMenuJuegoFinJuego();
    return true;
}

}  // namespace Comun
