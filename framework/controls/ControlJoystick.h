#pragma once
// The on-screen sticks of steering games: six seat children, each with a Joystick whose first child is
// the image tinted in its player's colour. A game configures it at start and reads Direction each frame.
#include <array>
#include <span>

#include "framework/controls/Asientos.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/ui/Joystick.h"

class ControlJoystick : public engine::Component {
public:
    static constexpr float kTransparencia = 0.6f;

    // Takes the Joystick of child k as slot k; the table starts as the identity.
    void Awake() override;

    // Seats players 0 … nMandos-1 in their colours and hides the other slots.
    void ConfigurarControlJoystick(int nMandos, std::span<const engine::Color> arrayColores);
    // One stick for a network player: slot 0 in his colour, the rest hidden.
    void ConfigurarControlJoystickNetwork(int jugador, std::span<const engine::Color> arrayColores);
    // Normalised direction of player indice's stick; zero at rest, when hidden or without a seat.
    engine::Vector2 Direction(int indice) const;
    // Anchored position of player indice's slot, z 0; the sign of y tells the side of the screen.
    engine::Vector3 PosicionPantallaJoystick(int indice) const;
    void DesactivarJoystick(int indice);
    void ActivarJoystick(int indice);
    void DesactivarJoysticks();

    // The stick of a slot (tests and layouts); null when the slot has none.
    engine::Joystick* JoystickDeAsiento(int asiento) const;
    // The stick of a player (scripted runs); null for a player without a seat.
    engine::Joystick* JoystickDeJugador(int indice) const { return JoystickDeAsiento(AsientoDe(indice, "JoystickDeJugador")); }
    int NumeroMandos() const { return numeroMandos; }
    // The game has laid its seats out (players to slots): until then a player's slot is not known.
    bool Configurado() const { return configurado; }

private:
    void RecogerJoysticks();
    // The slot of a player, or -1 (logged) for a number without a seat.
    int AsientoDe(int indice, const char* operacion) const;
    void MostrarAsiento(int asiento, bool mostrar);
    void Colorear(int asiento, engine::Color color);

    std::array<engine::Ref<engine::GameObject>, Asientos::kNumeroAsientos> asientos;
    std::array<engine::Ref<engine::Joystick>, Asientos::kNumeroAsientos> joysticks;
    int numeroMandos = 0;
    bool configurado = false;
    Asientos::Tabla transformacion = Asientos::Identidad();
};
