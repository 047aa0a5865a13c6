/*
 * Re-anchors the middle seats of a button or joystick layout to the short screen edges, both
 * overloads sharing Apartar and differing only in the margin.
 */
#include "games/common/AsientosLaterales.h"

#include "framework/controls/AsientosPantalla.h"
#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Comun {

namespace {
void Apartar(engine::Transform& asientos, float margen) {
    for (engine::Transform* asiento : asientos.children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        // Only a seat anchored at exactly half the width is a middle one. Once moved its anchor is
        // 0 or 1, so a repeated call leaves it alone.
        if (!rect || rect->anchorMin.x != 0.5f) continue;
        // The bottom middle seat takes the left edge, the top middle one the right edge.
        const bool abajo = rect->anchorMin.y == 0.f;
        rect->anchorMin = rect->anchorMax = {abajo ? 0.f : 1.f, 0.5f};
        // The sign points the margin inward from whichever edge was taken.
        rect->anchoredPosition = {abajo ? margen : -margen, 0};
    }
}
}  // namespace

void AsientosCentralesALosLados(ControlBotones& botones) { Apartar(botones.transform(), AsientosPantalla::kMargenBoton.x); }

void AsientosCentralesALosLados(ControlJoystick& palancas) {
    Apartar(palancas.transform(), AsientosPantalla::kMargenJoystick.x);
}

}  // namespace Comun
