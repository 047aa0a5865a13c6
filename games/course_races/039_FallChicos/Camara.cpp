/*
 * Logs the main camera's left and right edges once, when the component starts; with no main camera
 * it writes nothing.
 */
#include "games/course_races/039_FallChicos/Camara.h"

#include <string>

#include "games/common/BordesVista.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace N039_FallChicos {

void Camara::Start() {
    const engine::Camera* camara = engine::Camera::main();
    if (!camara) return;
    const Comun::BordesVista bordes = Comun::BordesVista::De(camara);
    engine::Log::Message("BI:" + std::to_string(bordes.izquierdo) + " BD: " + std::to_string(bordes.derecho));
}

}  // namespace N039_FallChicos
