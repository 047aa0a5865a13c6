/*
 * Keeps the rules of the block puzzle around the shared board in Playfield and the trays of three
 * pieces from the Spawner. Play advances through PiezaColocada, which clears full lines, counts
 * and scores them, settles the turn, and then decides whether the game is won, goes on with a new
 * tray or is out of room. NivelTerminado and Muerto are the two ways to end, and both set muerto.
 */
#include "games/puzzles/015_Bloques/G015_Bloques.h"

#include <algorithm>
#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "games/puzzles/015_Bloques/Group.h"
#include "games/puzzles/015_Bloques/Playfield.h"
#include "games/puzzles/015_Bloques/Spawner.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace N015_Bloques {

const Comun::FichaJuego& G015_Bloques::Ficha() const {
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::CuentaMayorPrimero, /*continuable=*/true);
    return ficha;
}

// Sets the target and difficulty before AlEmpezar uses them. In Single, level 1 asks for 10 lines
// and level 12 for 21.
void G015_Bloques::AlDespertar() {
    const VariablesGlobales& globales = Comun::Globales();
    if (EsSingle()) {
        const int n = plazas().nivel;
        lineas = n + 9;
        nivelJuego = n;
        // Five levels share a piece table: levels 1 to 5 use table 1, levels 6 to 10 table 2.
        nivelJuego2 = (n - 1) / 5 + 1;
        if (marcadorMultiple) marcadorMultiple->gameObject().SetActive(false);
        if (contadorB && contadorB->transform().parent()) contadorB->transform().parent()->gameObject().SetActive(false);
    } else {
        // The difficulty names one of the ten tables.
        nivelJuego = nivelJuego2 = std::clamp(globales.G015_NivelJuego, 1, 10);
        lineas = std::max(globales.G015_Lineas, 1);
    }
}

void G015_Bloques::AlEmpezar() {
    // A fresh board: nothing of an earlier game stays in the cells.
    Playfield::Vaciar();
    if (!EsSingle() && marcadorMultiple) {
        marcadorMultiple->CrearMarcador();
        jugadorActual = engine::Random::Range(0, std::max(plazas().humanos, 1));
        marcadorMultiple->AsignarPlayerActual(jugadorActual);
    }
    // Halved and rounded down: level 1 starts with an empty board, level 7 with three blocks.
    InsertarUnitarios(nivelJuego / 2);
    ActualizarContadores();
    NuevaBandeja("GAME OVER spawner");
}

// Fills num random free cells. The inner loop draws again until it hits a free one, so the board
// must have at least num free cells or it would not end.
void G015_Bloques::InsertarUnitarios(int num) {
    if (!groupUnitarioPrefab) return;
    engine::Transform* padre = piezasGO ? &piezasGO->transform() : nullptr;
    for (int k = 0; k < num; ++k) {
        int x = 0, y = 0;
        do {
            x = engine::Random::Range(0, Playfield::w);
            y = engine::Random::Range(0, Playfield::h);
        } while (!Playfield::Libre(x, y));
        engine::GameObject* bloque = engine::Instantiate(*groupUnitarioPrefab, padre);
        bloque->transform().SetPosition({float(x), float(y), 0});
        // Switched off because this block is part of the board and not a piece to play.
        if (Group* grupo = bloque->GetComponent<Group>()) grupo->SetEnabled(false);
        // Recorded at once, so that the next draw sees the cell as taken.
        Playfield::grid[size_t(x)][size_t(y)] = bloque;
    }
}

// Asks the Spawner for three pieces and ends the game if it reports failure. Tables are numbered
// from 1 but indexed from 0, hence the minus one.
void G015_Bloques::NuevaBandeja(const char* lineaLog) {
    if (!spawner) return;
    piezasSpawned += 3;
    if (spawner->SpawnNext(nivelJuego2 - 1)) return;
    engine::Log::Message(lineaLog);
    Muerto();
}

void G015_Bloques::PiezaColocada(Group&) {
    piezasColocadas++;
    // Columns and rows are both tested before either is deleted. A cell where a full column
    // crosses a full row counts for both, and deleting the column first would leave the row with a
    // gap.
    Playfield::TestCols();
    Playfield::TestRows();
    const int columnas = Playfield::DeleteFullCols();
    for (int k = 0; k < columnas; ++k) LineaRealizada(false);
    const int filas = Playfield::DeleteFullRows();
    for (int k = 0; k < filas; ++k) LineaRealizada(true);
    // A cleared line keeps the turn with the same player; a placement that clears none passes it
    // on.
    if (columnas + filas > 0) {
        if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
    } else if (!EsSingle()) {
        SiguienteJugador();
    }
    ActualizarContadores();
    // The target first: the placement that reaches it wins even if it leaves the tray without room.
    if (Restantes() <= 0) {
        NivelTerminado();
        return;
    }
    // Trays hold three pieces, so a multiple of three means the tray is used up. Otherwise the
    // pieces left must still fit somewhere.
    if (piezasColocadas % 3 == 0) {
        NuevaBandeja("GAME OVER spawner");
    } else if (spawner && !spawner->HayPosicionesLibresEnJuego()) {
        engine::Log::Message("GAME OVER");
        Muerto();
    }
}

// Called once per line, so a placement that clears one column and two rows is worth three points
// outside Single.
void G015_Bloques::LineaRealizada(bool row) {
    if (row) rowsRealizadas++;
    else colsRealizadas++;
    if (EsSingle()) return;
    SumarPuntos(jugadorActual, 1);
    if (marcadorMultiple) marcadorMultiple->ActualizarPuntuacion(int(Puntos(jugadorActual)));
}

void G015_Bloques::ActualizarJuego() {
    ActualizarContadores();
    if (Restantes() <= 0) NivelTerminado();
}

void G015_Bloques::ActualizarContadores() {
    // One placement can clear more lines than were left, so the count shown stops at 0.
    const std::string texto = std::to_string(std::max(Restantes(), 0)) + "/" + std::to_string(lineas);
    for (const auto& contador : {contadorA, contadorB})
        if (engine::Text* t = contador.Get()) t->text = texto;
}

void G015_Bloques::NivelTerminado() {
    // Several paths can find the target reached; the flag lets the ending run once.
    if (muerto) return;
    muerto = true;
    if (EsSingle()) {
        FinSingle(false);
        return;
    }
    engine::Log::Message("FIN JUEGO DEVICE");
    Terminar();
}

void G015_Bloques::Muerto() {
    muerto = true;
    if (EsSingle()) {
        FinSingle(true);
        return;
    }
    engine::Log::Message("FIN JUEGO DEVICE");
    Terminar();
}

void G015_Bloques::SiguienteJugador() {
    const int n = std::max(plazas().humanos, 1);
    // Goes back to player 0 after the last one.
    jugadorActual = jugadorActual + 1 >= n ? 0 : jugadorActual + 1;
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
}

void G015_Bloques::AlContinuar() {
    // A fresh tray on the board as it was; the pieces thrown away count as used.
    muerto = false;
    // Adding the discarded pieces brings the count back to a multiple of three, which
    // PiezaColocada needs to spot an empty tray: 7 placed and 2 thrown away give 9, and the new
    // tray runs out at 12.
    if (spawner) piezasColocadas += spawner->SpawnNuevosGrupos();
    NuevaBandeja("GAME OVER spawner");
}

}  // namespace N015_Bloques
