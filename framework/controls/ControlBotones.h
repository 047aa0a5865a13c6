#pragma once
// The press buttons of one-button games: six seat children, each with a Boton, read by player number.
// A game configures it for its human players at start and polls Pulsado every frame.
#include <array>
#include <span>

#include "framework/controls/Asientos.h"
#include "framework/controls/Boton.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

class ControlBotones : public engine::Component {
public:
    // Takes the Boton of child k as slot k; the table starts as the identity.
    void Awake() override;

    // Seats players 0 … nMandos-1 in their colours and hides the other slots.
    void ConfigurarControlJoystick(int nMandos, std::span<const engine::Color> arrayColores);
    // Whether player indice's button is held; false for a player without a seat.
    bool Pulsado(int indice) const;
    // The slot 0-5 of player indice; -1 for a player without a seat.
    int PosicionBoton(int indice) const;
    // Hides the button; it keeps reading as held until it is released.
    void DesactivarBoton(int indice);
    // Releases the button, as a finger coming up would, then shows it.
    void ActivarBoton(int indice);
    void DesactivarBotones();
    // Player 0's button becomes invisible and covers the whole control area.
    void CubrirPantalla();

    // The button of a slot (tests and layouts); null when the slot has none.
    Boton* BotonDeAsiento(int asiento) const;
    int NumeroMandos() const { return numeroMandos; }
    // The game has laid its seats out (players to slots): until then a player's slot is not known.
    bool Configurado() const { return configurado; }

private:
    void RecogerBotones();
    // The button of a player, or null (logged) for a number without a seat.
    Boton* BotonDe(int indice, const char* operacion) const;
    void MostrarAsiento(int asiento, bool mostrar);

    std::array<engine::Ref<engine::GameObject>, Asientos::kNumeroAsientos> asientos;
    std::array<engine::Ref<Boton>, Asientos::kNumeroAsientos> botones;
    int numeroMandos = 0;
    bool configurado = false;
    Asientos::Tabla transformacion = Asientos::Identidad();
};
