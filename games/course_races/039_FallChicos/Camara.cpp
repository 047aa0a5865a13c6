#include "games/course_races/039_FallChicos/Camara.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace N039_FallChicos {

void Camara::Start() {
    const engine::Camera* camara = engine::Camera::main();
    if (!camara) return;
    const float izquierda = camara->ScreenToWorldPoint({0, 0, 0}).x;
    const float derecha = camara->ScreenToWorldPoint({float(camara->pixelWidth()), 0, 0}).x;
    engine::Log::Message("BI:" + std::to_string(izquierda) + " BD: " + std::to_string(derecha));
}

}  // namespace N039_FallChicos
