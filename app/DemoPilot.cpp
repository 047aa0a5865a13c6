/*
 * Moves its object with the stick while that is held and around a circle otherwise. The angle
 * stands still during steering, so on release the object returns to the point of the circle where
 * it left.
 */
#include "app/DemoPilot.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"

namespace engine {

void DemoPilot::Restart() {
    angle_ = 0;
    transform().SetPosition2D(orbitCenter + Vec2::FromAngle(angle_) * orbitRadius);
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
}

void DemoPilot::Update() {
    const Joystick* held = stick.Get();
    if (held && held->isHeld()) {
        transform().SetPosition2D(transform().position2D() + held->Direction() * speed * Time::deltaTime());
        return;
    }
    // At 90 degrees per second a 1/60 s frame adds 1.5 degrees.
    angle_ = Mathf::Repeat(angle_ + orbitSpeed * Time::deltaTime(), 360.f);
    transform().SetPosition2D(orbitCenter + Vec2::FromAngle(angle_) * orbitRadius);
}

}  // namespace engine
