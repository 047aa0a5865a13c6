/*
 * Judges narrowness by multiplying the height, which avoids dividing by zero.
 */
#include "shell/ui/Estilo.h"

#include "platform/core/Screen.h"

namespace shell {

bool Estilo::PantallaEstrecha() {
    return float(engine::Screen::width()) < kAspectoEstrecho * float(engine::Screen::height());
}

}  // namespace shell
