/*
 * Maps points between an element's local space and the screen through one matrix, whose first two
 * columns are the local axes measured in pixels. Corners, bounds and placement go forward through
 * ToScreen. The hit test goes backward through ToLocal, so a turned element is tested against its
 * real outline rather than its larger screen bounds.
 */
#include "platform/ui/UiFrame.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {

Vector2 UiFrame::ToScreen(Vector2 local) const {
    const glm::vec3 p = toScreen * glm::vec3(local, 1.f);
    return {p.x, p.y};
}

bool UiFrame::ToLocal(Vector2 screen, Vector2& local) const {
    const float det = glm::determinant(toScreen);
    // A zero scale on either axis makes the determinant 0, so there is no inverse; `local` stays
    // unwritten.
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.f);
    local = {p.x, p.y};
    return true;
}

std::array<Vector2, 4> UiFrame::ScreenCorners() const {
    const Vector2 lo = rect.min, hi = rect.max();
    return {ToScreen({lo.x, lo.y}), ToScreen({lo.x, hi.y}), ToScreen({hi.x, hi.y}), ToScreen({hi.x, lo.y})};
}

UiRect UiFrame::ScreenBounds() const {
    const auto corners = ScreenCorners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return UiRect::FromMinMax(lo, hi);
}

bool UiFrame::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return !rect.empty() && ToLocal(screen, local) && rect.Contains(local);
}

UiFrame::Placement UiFrame::Place() const {
    const Vector2 axisX{toScreen[0][0], toScreen[0][1]};
    const Vector2 axisY{toScreen[1][0], toScreen[1][1]};
    Placement placement;
    placement.center = ToScreen(rect.center());
    // Column lengths ignore rotation: a width of 100 at scale 2 gives 200 pixels at any angle.
    placement.size = {rect.size.x * glm::length(axisX), rect.size.y * glm::length(axisY)};
    placement.degrees = Mathf::Atan2Deg(axisX.y, axisX.x);
    // A mirror flips the local y axis against the turned x axis.
    placement.mirrored = axisX.x * axisY.y - axisX.y * axisY.x < 0;
    return placement;
}

float UiFrame::verticalScale() const { return glm::length(Vector2{toScreen[1][0], toScreen[1][1]}); }

}  // namespace engine
