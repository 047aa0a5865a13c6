/*
 * Turns the game interface into an engine object handle by a dynamic cast, dropping the previous
 * registration first, even when the new one is refused.
 */
#include "shell/menus/JuegoRegistrado.h"

#include "platform/core/Log.h"

namespace shell {

JuegoRegistrado& JuegoRegistrado::operator=(IJuegos* juego) {
    objeto_.Reset();
    if (!juego) return *this;
    if (auto* objeto = dynamic_cast<engine::Object*>(juego)) {
        objeto_ = objeto;
    } else {
        engine::Log::Warning("MenuJuegos: a game that is not a scene component cannot be registered for a continue");
    }
    return *this;
}

}  // namespace shell
