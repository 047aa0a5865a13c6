#pragma once
// The rows of a standings or tournament table: child 0 the rank ("1."), child 1 the player's colour
// with his number, child 2 the score or total, and on tournament rows child 3 the points gained.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace shell {

class FilasPosiciones {
public:
    // Row templates; `conGanancia` adds the gain cell of the end menu's tournament.
    static engine::TemplateRef Plantilla(bool conGanancia);

    struct Fila {
        int indice = 0;
        int jugador = 0;
        std::string puntos;
        bool mostrarPuntos = true;
        // Shown in the gain cell when the row has one.
        std::string ganancia;
    };
    // A row cloned under `padre`, `alto` canvas units high, with its texts and colour written.
    static engine::GameObject* Agregar(const engine::Template& plantilla, engine::Transform& padre, const Fila& fila,
                                       float alto);
    // Row height that fits `filas` rows in `altoDisponible` (at most a comfortable 86).
    static float AltoPara(int filas, float altoDisponible);
    // Players 0-5 in their colours, every other number grey.
    static engine::Color ColorJugador(int jugador);
    // Destroys every row under the parent.
    static void Vaciar(engine::Transform& padre);
};

}  // namespace shell
