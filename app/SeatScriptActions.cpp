#include "app/SeatScriptActions.h"

#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {
// Script fingers are numbered apart from the mouse and real touches: 100 + player.
int FingerFor(int player) { return 100 + player; }

std::string ReadPlayer(const nlohmann::json& value, int& player) {
    if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 15)
        return "a player number is a whole number from 0 to 15";
    player = value.get<int>();
    return {};
}

std::string Press(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["press"], player); !problem.empty()) return problem;
    auto* control = engine::Engine::FindObjectOfType<ControlBotones>();
    if (!control) return "no seat buttons in this scene";
    Boton* button = control->BotonDeAsiento(control->PosicionBoton(player));
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return "player " + std::to_string(player) + " has no button";
    engine::Input::FingerDown(FingerFor(player), rect->screenCenter());
    return {};
}

std::string Release(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["release"], player); !problem.empty()) return problem;
    auto* control = engine::Engine::FindObjectOfType<ControlBotones>();
    Boton* button = control ? control->BotonDeAsiento(control->PosicionBoton(player)) : nullptr;
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    engine::Input::FingerUp(FingerFor(player), rect ? rect->screenCenter() : engine::Vector2(0, 0));
    return {};
}

std::string Stick(const nlohmann::json& step) {
    int player = 0;
    if (std::string problem = ReadPlayer(step["stick"], player); !problem.empty()) return problem;
    const auto& dir = step.value("dir", nlohmann::json::array({0, 0}));
    if (!dir.is_array() || dir.size() != 2 || !dir[0].is_number() || !dir[1].is_number())
        return "\"dir\" needs [x, y]";
    auto* control = engine::Engine::FindObjectOfType<ControlJoystick>();
    if (!control) return "no seat sticks in this scene";
    engine::Joystick* stick = control->JoystickDeJugador(player);
    auto* rect = stick ? stick->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return "player " + std::to_string(player) + " has no stick";
    const engine::Vector2 push(dir[0].get<float>(), dir[1].get<float>());
    const engine::Vector2 centre = rect->screenCenter();
    const int finger = FingerFor(player);
    const bool held = stick->isHeld();
    if (engine::Vec2::Magnitude(push) < 1e-4f) {
        if (held) engine::Input::FingerUp(finger, centre);
        return {};
    }
    // Push from the centre towards the direction, to the rim for a unit push.
    const float radius = rect->screenRect().size.x * 0.5f;
    const engine::Vector2 target = centre + engine::Vec2::ClampMagnitude(push, 1.f) * radius;
    if (!held) engine::Input::FingerDown(finger, centre);
    engine::Input::FingerMove(finger, target);
    return {};
}
}  // namespace

void AddSeatActions(ScriptRunner& runner) {
    runner.AddAction("press", Press);
    runner.AddAction("release", Release);
    runner.AddAction("stick", Stick);
}

}  // namespace app
