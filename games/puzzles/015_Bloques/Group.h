#pragma once
// A piece of the block puzzle: its blocks are its direct children at whole offsets. Waiting in the
// tray at a small scale, it is picked up by a finger, dragged, and on release snaps to whole cells:
// it stays on the board when every block lands on a free cell, else it goes back to its tray place.
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace N015_Bloques {

class Group : public engine::Component {
public:
    engine::Vector2 posicionOriginal{0, 0};
    engine::Vector3 escalaOriginal{1, 1, 1};
    engine::Vector2 distancia{0, 0};
    bool seleccionado = false;

    void Update() override;

    // Remembers where it waits in the tray, and at what scale.
    void ActulizarOriginales();
    void SeleccionarGroup() { seleccionado = true; }
    // Some cell of the board takes the whole piece.
    bool HayPosicionesLibres() const;
    // Every block on the board and on a free cell, where the piece stands now.
    bool IsValidGridPos() const;
    // Enters each block in its cell.
    void UpdateGrid() const;
    // The smallest z of all pieces and 0 (the nearest to the camera).
    float BuscarZMaxima() const;
    // The touch handling, by phase, at a world point (the tests and the frame loop use it).
    void Empezar(engine::Vector2 mundo);
    void Mover(engine::Vector2 mundo);
    void Soltar(engine::Vector2 mundo);

private:
    void VolverABandeja();
    void AlFrente(bool delante);
};

}  // namespace N015_Bloques
