/*
 * Measures a camera's view in world units by converting two opposite screen corners, which gives
 * all four edges as long as the camera is not tilted.
 */
#include "games/common/BordesVista.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace Comun {

BordesVista BordesVista::De(const engine::Camera* camara) {
    if (!camara) camara = engine::Camera::main();
    BordesVista bordes;
    if (!camara) {
        // Static, so the warning appears once for the whole program, not once per caller or frame.
        static bool avisado = false;
        if (!avisado) engine::Log::Warning("BordesVista: no camera to measure the view");
        avisado = true;
        return bordes;
    }
    const engine::Vector3 abajoIzquierda = camara->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 arribaDerecha =
        camara->ScreenToWorldPoint({float(camara->pixelWidth()), float(camara->pixelHeight()), 0});
    bordes.izquierdo = abajoIzquierda.x;
    bordes.inferior = abajoIzquierda.y;
    bordes.derecho = arribaDerecha.x;
    bordes.superior = arribaDerecha.y;
    return bordes;
}

}  // namespace Comun
