/*
 * Answers button questions by player number. The table transformacion turns a player into a slot,
 * and the arrays asientos and botones turn a slot into its object and its Boton. Configuring fills
 * the table and shows the seats in play, so it has to come before reads by player; until then the
 * table is the identity.
 */
#include "framework/controls/ControlBotones.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void ControlBotones::Awake() { RecogerBotones(); }

void ControlBotones::RecogerBotones() {
    const auto& hijos = transform().children();
    for (size_t k = 0; k < Asientos::kNumeroAsientos; ++k) {
        engine::GameObject* hijo = k < hijos.size() ? &hijos[k]->gameObject() : nullptr;
        asientos[k] = hijo;
        // The argument true includes inactive objects, so a seat that is hidden at this moment is
        // still collected.
        botones[k] = hijo ? hijo->GetComponentInChildren<Boton>(true) : nullptr;
    }
}

Boton* ControlBotones::BotonDeAsiento(int asiento) const {
    if (asiento < 0 || asiento >= Asientos::kNumeroAsientos) return nullptr;
    return botones[size_t(asiento)].Get();
}

// Shared lookup of the by-player calls; operacion only names the caller in the warning.
Boton* ControlBotones::BotonDe(int indice, const char* operacion) const {
    if (!Asientos::EsJugadorConAsiento(indice)) {
        engine::Log::Warning(std::string("ControlBotones.") + operacion + ": player " + std::to_string(indice) +
                             " has no seat (0-5)");
        return nullptr;
    }
    return BotonDeAsiento(transformacion[size_t(indice)]);
}

void ControlBotones::MostrarAsiento(int asiento, bool mostrar) {
    if (asiento < 0 || asiento >= Asientos::kNumeroAsientos) return;
    if (engine::GameObject* hijo = asientos[size_t(asiento)].Get()) hijo->SetActive(mostrar);
}

void ControlBotones::ConfigurarControlJoystick(int nMandos, std::span<const engine::Color> arrayColores) {
    // Buttons added after creation (a seat layout built in code) are picked up here.
    if (std::any_of(botones.begin(), botones.end(), [](const engine::Ref<Boton>& b) { return !b; })) RecogerBotones();
    numeroMandos = nMandos;
    configurado = true;
    // For a count outside 2-5 the table keeps its current content, which is the identity on a
    // first call.
    Asientos::AsignarTransformacion(nMandos, transformacion);
    for (int i = 0; i < Asientos::kNumeroAsientos; ++i) {
        // The loop runs over players, not slots. With two players, 0 and 1 light up slots 0 and 3,
        // and the numbers 2-5 lead to slots 1, 2, 4 and 5, which are hidden.
        const int asiento = transformacion[size_t(i)];
        Boton* boton = BotonDeAsiento(asiento);
        if (!boton) continue;
        if (i < nMandos) {
            // A player beyond the end of the colour list gets grey, so a short list is allowed.
            boton->AsignarColorNoPulsado(size_t(i) < arrayColores.size() ? arrayColores[size_t(i)] : engine::Color::grey());
            MostrarAsiento(asiento, true);
        } else {
            MostrarAsiento(asiento, false);
        }
    }
}

bool ControlBotones::Pulsado(int indice) const {
    const Boton* boton = BotonDe(indice, "Pulsado");
    return boton && boton->Pulsado();
}

int ControlBotones::PosicionBoton(int indice) const {
    if (!Asientos::EsJugadorConAsiento(indice)) {
        engine::Log::Warning("ControlBotones.PosicionBoton: player " + std::to_string(indice) + " has no seat (0-5)");
        return -1;
    }
    return transformacion[size_t(indice)];
}

void ControlBotones::DesactivarBoton(int indice) {
    // The lookup serves as the check: a player without a seat, or a slot without a button, leaves
    // the screen unchanged.
    if (BotonDe(indice, "DesactivarBoton")) MostrarAsiento(transformacion[size_t(indice)], false);
}

void ControlBotones::ActivarBoton(int indice) {
    if (Boton* boton = BotonDe(indice, "ActivarBoton")) {
        // Hiding does not clear the pressed flag, so a button hidden while held would come back
        // already pressed without this.
        boton->Soltar();
        MostrarAsiento(transformacion[size_t(indice)], true);
    }
}

void ControlBotones::DesactivarBotones() {
    // Covers only the configured players, since configuring hid the other buttons; the limit of
    // six avoids a warning for each number without a seat.
    for (int i = 0; i < std::min(numeroMandos, Asientos::kNumeroAsientos); ++i) DesactivarBoton(i);
}

void ControlBotones::CubrirPantalla() {
    // Slot 0 can be used directly because each table seats player 0 there.
    if (Boton* boton = BotonDeAsiento(0)) boton->CubrirPantalla();
}
