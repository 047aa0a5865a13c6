#include "games/common/AsientosLaterales.h"

#include "framework/controls/AsientosPantalla.h"
#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Comun {

void AsientosCentralesALosLados(ControlBotones& botones) {
    for (engine::Transform* asiento : botones.transform().children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || rect->anchorMin.x != 0.5f) continue;
        // The bottom middle seat takes the left edge, the top middle one the right edge.
        const bool abajo = rect->anchorMin.y == 0.f;
        rect->anchorMin = rect->anchorMax = {abajo ? 0.f : 1.f, 0.5f};
        rect->anchoredPosition = {abajo ? AsientosPantalla::kMargenBoton.x : -AsientosPantalla::kMargenBoton.x, 0};
    }
}

}  // namespace Comun
