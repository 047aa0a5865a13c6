/*
 * Reads and shows joysticks by player number, going through transformacion to find the slot. A
 * local game seats its players with the Asientos tables; a network game shows one stick, in slot
 * 0, for the device's own player. AsientoDe logs a number without a seat and answers -1, which the
 * callers turn into a resting stick, a zero position or no change.
 */
#include "framework/controls/ControlJoystick.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ControlJoystick::Awake() { RecogerJoysticks(); }

void ControlJoystick::RecogerJoysticks() {
    const auto& hijos = transform().children();
    for (size_t k = 0; k < Asientos::kNumeroAsientos; ++k) {
        // Missing children become null entries, which lets ConfigurarControlJoystick notice an
        // incomplete set and collect again.
        engine::GameObject* hijo = k < hijos.size() ? &hijos[k]->gameObject() : nullptr;
        asientos[k] = hijo;
        joysticks[k] = hijo ? hijo->GetComponentInChildren<engine::Joystick>(true) : nullptr;
    }
}

engine::Joystick* ControlJoystick::JoystickDeAsiento(int asiento) const {
    if (asiento < 0 || asiento >= Asientos::kNumeroAsientos) return nullptr;
    return joysticks[size_t(asiento)].Get();
}

int ControlJoystick::AsientoDe(int indice, const char* operacion) const {
    if (!Asientos::EsJugadorConAsiento(indice)) {
        engine::Log::Warning(std::string("ControlJoystick.") + operacion + ": player " + std::to_string(indice) +
                             " has no seat (0-5)");
        return -1;
    }
    return transformacion[size_t(indice)];
}

void ControlJoystick::MostrarAsiento(int asiento, bool mostrar) {
    if (asiento < 0 || asiento >= Asientos::kNumeroAsientos) return;
    if (engine::GameObject* hijo = asientos[size_t(asiento)].Get()) hijo->SetActive(mostrar);
}

void ControlJoystick::Colorear(int asiento, engine::Color color) {
    // There is no range check here, so callers must pass a slot of 0-5; they take it from the
    // table or pass 0.
    engine::GameObject* hijo = asientos[size_t(asiento)].Get();
    // The tint goes to the seat's first child because the seat's own image may be just the
    // transparent touch area, as in AsientosPantalla.
    if (!hijo || hijo->transform().children().empty()) return;
    if (auto* imagen = hijo->transform().children().front()->gameObject().GetComponent<engine::Image>())
        imagen->color = color.WithAlpha(kTransparencia);
}

void ControlJoystick::ConfigurarControlJoystick(int nMandos, std::span<const engine::Color> arrayColores) {
    // Sticks added after creation (a seat layout built in code) are picked up here.
    if (std::any_of(asientos.begin(), asientos.end(), [](const auto& a) { return !a; })) RecogerJoysticks();
    numeroMandos = nMandos;
    configurado = true;
    // Must come before the loop, which reads the slots from the table; a count outside 2-5 leaves
    // the table as it is.
    Asientos::AsignarTransformacion(nMandos, transformacion);
    for (int i = 0; i < Asientos::kNumeroAsientos; ++i) {
        // With three players the slots 0, 2 and 3 are tinted and shown, while 1, 4 and 5 are
        // hidden.
        const int asiento = transformacion[size_t(i)];
        if (i < nMandos) {
            Colorear(asiento, size_t(i) < arrayColores.size() ? arrayColores[size_t(i)] : engine::Color::grey());
            MostrarAsiento(asiento, true);
        } else {
            MostrarAsiento(asiento, false);
        }
    }
}

void ControlJoystick::ConfigurarControlJoystickNetwork(int jugador, std::span<const engine::Color> arrayColores) {
    if (!Asientos::EsJugadorConAsiento(jugador)) {
        engine::Log::Warning("ControlJoystick.ConfigurarControlJoystickNetwork: player " + std::to_string(jugador) +
                             " has no seat (0-5)");
        return;
    }
    if (std::any_of(asientos.begin(), asientos.end(), [](const auto& a) { return !a; })) RecogerJoysticks();
    // The stick sits in slot 0 whatever the player's number, but takes the colour of that number:
    // player 3 gets the fourth colour.
    Colorear(0, size_t(jugador) < arrayColores.size() ? arrayColores[size_t(jugador)] : engine::Color::grey());
    for (int asiento = 0; asiento < Asientos::kNumeroAsientos; ++asiento) MostrarAsiento(asiento, asiento == 0);
    // The other players all point at slot 5, which was just hidden, so reading or hiding one of
    // them does not touch the stick in use. The own entry has to be set after the fill, or it
    // would be overwritten.
    transformacion.fill(5);
    transformacion[size_t(jugador)] = 0;
    configurado = true;
}

engine::Vector2 ControlJoystick::Direction(int indice) const {
    const int asiento = AsientoDe(indice, "Direction");
    // A slot of -1 needs no check here, because JoystickDeAsiento answers it with null and the
    // result is then (0, 0).
    const engine::Joystick* stick = JoystickDeAsiento(asiento);
    return stick ? stick->Direction() : engine::Vector2(0, 0);
}

engine::Vector3 ControlJoystick::PosicionPantallaJoystick(int indice) const {
    const int asiento = AsientoDe(indice, "PosicionPantallaJoystick");
    // Unlike in Direction, the slot indexes the array directly below, so -1 has to stop here.
    if (asiento < 0) return {0, 0, 0};
    const engine::GameObject* hijo = asientos[size_t(asiento)].Get();
    const auto* rect = hijo ? hijo->GetComponent<engine::RectTransform>() : nullptr;
    // The position is an offset from the seat's own anchor, not from one common origin. Seats
    // built by AsientosPantalla give (210, 230) for slot 0 and (-210, -230) for slot 3.
    return rect ? engine::Vector3(rect->anchoredPosition.x, rect->anchoredPosition.y, 0) : engine::Vector3(0, 0, 0);
}

// For a player without a seat AsientoDe logs and gives -1, which MostrarAsiento ignores.
void ControlJoystick::DesactivarJoystick(int indice) { MostrarAsiento(AsientoDe(indice, "DesactivarJoystick"), false); }

// Only shows the seat again; the stick's own state is not reset here.
void ControlJoystick::ActivarJoystick(int indice) { MostrarAsiento(AsientoDe(indice, "ActivarJoystick"), true); }

void ControlJoystick::DesactivarJoysticks() {
    // Goes by the count of the last ConfigurarControlJoystick call: after 3, players 0, 1 and 2
    // are hidden.
    for (int i = 0; i < std::min(numeroMandos, Asientos::kNumeroAsientos); ++i) DesactivarJoystick(i);
}
