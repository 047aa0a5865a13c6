/*
 * Keeps a list of living cameras and converts points between world, screen and viewport. The
 * conversions go through a CameraView built afresh from the transform and the size, so nothing
 * needs updating when the camera moves. Viewport points are scaled to pixels first and then take
 * the screen path.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {

// Never freed: cameras may outlive static teardown at program exit.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
    auto& cameras = Cameras();
    // Removing this way keeps the others in order of creation, on which the fallback in main()
    // relies.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

CameraView Camera::ViewFor(Vector2 screenSize) const {
    const Vector3 position = transform().position();
    CameraView view;
    view.cameraPosition = {position.x, position.y};
    // A zero or negative size would divide by zero or turn the world upside down.
    view.orthographicSize = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    view.screenSize = screenSize;
    return view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // On a 1280 by 720 screen with size 5, a unit is 720 / 10 = 72 pixels, so the top edge lies
    // 360 / 72 = 5 units above the camera.
    const Vector2 world = view().ScreenToWorld({screen.x, screen.y});
    return {world.x, world.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = view().WorldToScreen({world.x, world.y});
    return {screen.x, screen.y, world.z - transform().position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    return {screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z};
}

Camera* Camera::main() {
    static const Tag kMainCamera("MainCamera");
    Camera* firstEnabled = nullptr;
    for (Camera* camera : Cameras()) {
        if (!camera->isActiveAndEnabled() || camera->isPendingDestroy() || camera->gameObject().isPendingDestroy())
            continue;
        // A tagged camera wins at once, even when an untagged one came earlier in the list.
        if (camera->CompareTag(kMainCamera)) return camera;
        if (!firstEnabled) firstEnabled = camera;
    }
    return firstEnabled;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

}  // namespace engine
