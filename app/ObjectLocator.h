#pragma once
// Where an object sits on the screen, for scripted taps: a widget's centre, else its world position
// as the main camera shows it.
#include <optional>

#include "platform/core/Types.h"

namespace engine {
class GameObject;
}

namespace app {
std::optional<engine::Vector2> LocateOnScreen(engine::GameObject& object);
}
