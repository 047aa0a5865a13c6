/*
 * Turns a player number into finger events at the screen position of that player's seat control.
 * Pulsar and Soltar work on his button and Empujar on his stick, all with the finger number from
 * DedoDe, so one player's press and push share one finger. Nothing is stored here: the controls
 * are looked up in the scene on each call, and Input is asked whether the finger is down.
 */
#include "framework/controls/EntradaAsientos.h"

#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace {
std::string JugadorValido(int jugador) {
    return jugador < 0 || jugador > 15 ? "a player number is a whole number from 0 to 15" : "";
}

engine::RectTransform* RectBoton(int jugador) {
    auto* control = engine::Engine::FindObjectOfType<ControlBotones>();
    Boton* boton = control ? control->BotonDeAsiento(control->PosicionBoton(jugador)) : nullptr;
    return boton ? boton->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

std::string EntradaAsientos::Pulsar(int jugador) {
    if (std::string problema = JugadorValido(jugador); !problema.empty()) return problema;
    if (!engine::Engine::FindObjectOfType<ControlBotones>()) return "no seat buttons in this scene";
    engine::RectTransform* rect = RectBoton(jugador);
    if (!rect) return "player " + std::to_string(jugador) + " has no button";
    engine::Input::FingerDown(DedoDe(jugador), rect->screenCenter());
    return {};
}

std::string EntradaAsientos::Soltar(int jugador) {
    if (std::string problema = JugadorValido(jugador); !problema.empty()) return problema;
    engine::RectTransform* rect = RectBoton(jugador);
    // A missing button does not stop the release: the finger then goes up at (0, 0), so one put
    // down earlier is not left held.
    engine::Input::FingerUp(DedoDe(jugador), rect ? rect->screenCenter() : engine::Vector2(0, 0));
    return {};
}

std::string EntradaAsientos::Empujar(int jugador, engine::Vector2 direccion) {
    if (std::string problema = JugadorValido(jugador); !problema.empty()) return problema;
    auto* control = engine::Engine::FindObjectOfType<ControlJoystick>();
    if (!control) return "no seat sticks in this scene";
    engine::Joystick* stick = control->JoystickDeJugador(jugador);
    auto* rect = stick ? stick->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return "player " + std::to_string(jugador) + " has no stick";
    const engine::Vector2 centro = rect->screenCenter();
    const int dedo = DedoDe(jugador);
    // The player's own finger: whatever it holds now is what an earlier push put it on.
    const bool abajo = engine::Input::IsFingerDown(dedo);
    if (engine::Vec2::Magnitude(direccion) < 1e-4f) {
        if (abajo) engine::Input::FingerUp(dedo, centro);
        return {};
    }
    // Half the stick's width on screen is the reach of a full push. With a width of 200, (0.5, 0)
    // puts the finger 50 from the centre, while (3, 0) is clamped to length 1 and puts it at 100.
    const float radio = rect->screenRect().size.x * 0.5f;
    const engine::Vector2 destino = centro + engine::Vec2::ClampMagnitude(direccion, 1.f) * radio;
    // Only the first push puts the finger down, at the centre; later ones move the same touch.
    if (!abajo) engine::Input::FingerDown(dedo, centro);
    engine::Input::FingerMove(dedo, destino);
    return {};
}

// A scene without seat controls runs neither loop and answers true.
bool EntradaAsientos::AsientosDispuestos() {
    for (const ControlBotones* control : engine::Engine::FindObjectsOfType<ControlBotones>())
        if (!control->Configurado()) return false;
    for (const ControlJoystick* control : engine::Engine::FindObjectsOfType<ControlJoystick>())
        if (!control->Configurado()) return false;
    return true;
}
