#pragma once
// The six small scoreboards in the seats, one per player, tinted in the player's colour; games write
// scores, times or laps on them by player number. Each board is an image whose first child holds its text.
#include <array>
#include <span>
#include <string>

#include "framework/controls/Asientos.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

class Marcadores : public engine::Component {
public:
    static constexpr float kTransparencia = 0.5f;

    // Takes child k as the board of slot k and places the boards with (110, 30).
    void Awake() override;

    // Anchored positions by slot: (2h, v), (h, v), (-v, 2h), (-2h, -v), (-h, -v), (v, -2h).
    void PosicionarMarcadores(int dHor, int dVer);
    // Seats players 0 … numMarcadores-1 in their colours and hides the other boards.
    void ConfigurarMarcadores(int numMarcadores, std::span<const engine::Color> arrayColores);
    // The text of player indice's board (also while it is hidden).
    void CambiarTexto(int indice, const std::string& texto);
    void OcultarMarcador(int indice);

    // The board of a slot (tests and layouts); null when the slot has none.
    engine::GameObject* MarcadorDeAsiento(int asiento) const;
    // The text shown on a slot's board; empty when it has none.
    std::string TextoDeAsiento(int asiento) const;

private:
    void RecogerMarcadores();
    int AsientoDe(int indice, const char* operacion) const;

    std::array<engine::Ref<engine::GameObject>, Asientos::kNumeroAsientos> marcadores;
    int numeroMarcadores = 0;
    Asientos::Tabla transformacion = Asientos::Identidad();
};
