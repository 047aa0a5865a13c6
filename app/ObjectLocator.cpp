/*
 * Finds the screen point of an object: a widget answers with its own centre, anything else is
 * projected through the main camera.
 */
#include "app/ObjectLocator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace app {

std::optional<engine::Vector2> LocateOnScreen(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->screenCenter();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 point = camera->WorldToScreenPoint(object.transform().position());
    // Points on the border still count as visible; beyond it, or without a camera, there is no
    // position to give.
    if (point.x < 0 || point.y < 0 || point.x > engine::Screen::width() || point.y > engine::Screen::height())
        return std::nullopt;
    return engine::Vector2(point.x, point.y);
}

}  // namespace app
