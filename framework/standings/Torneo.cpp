/*
 * Turns the finishing order of each game into tournament points and builds the ranking from the
 * totals. SumarPosiciones adds one result to puntuacionJugadores and keeps the same gains in
 * ultimasSumas, which CantidadSumada reports. DevolverPosiciones sorts a copy of the totals and
 * leaves them unchanged. Both arrays have a slot for all 16 player numbers, so a player past
 * numeroJugadores still gains points but is not in the table.
 */
#include "framework/standings/Torneo.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {
bool EsJugadorValido(int jugador) { return jugador >= 0 && jugador < Torneo::kMaxJugadores; }
}  // namespace

Torneo::Torneo(int n) : numeroJugadores(n) {
    if (n < 0 || n > kMaxJugadores) {
        engine::Log::Warning("Torneo: " + std::to_string(n) + " players is outside 0-16");
        numeroJugadores = n < 0 ? 0 : kMaxJugadores;
    }
}

void Torneo::ResetearTorneo() { puntuacionJugadores.fill(0); }

void Torneo::SumarPosiciones(const Posiciones& pos) {
    // A player missing from this result gained nothing in it.
    ultimasSumas.fill(0);
    const auto& lista = pos.listaPosiciones;
    if (lista.empty()) return;

    std::vector<int> puntos(lista.size());
    if (!pos.contarPuntuacionTorneo) {
        // Place alone counts here: of three entries the first gets 3, the second 2 and the last 1,
        // even when their scores are equal.
        for (size_t i = 0; i < lista.size(); ++i) puntos[i] = int(lista.size() - i);
    } else {
        int p = 1;
        float referencia = lista.back().puntuacion;
        // Runs from the last entry up and raises p only where the score changes, so scores 9, 5,
        // 5, 2 give 3, 2, 2, 1. Equal scores share points only when they are neighbours, so the
        // list has to arrive sorted.
        for (size_t k = lista.size(); k-- > 0;) {
            if (lista[k].puntuacion != referencia) {
                ++p;
                referencia = lista[k].puntuacion;
            }
            puntos[k] = p;
        }
    }

    for (size_t i = 0; i < lista.size(); ++i) {
        const int jugador = lista[i].jugador;
        if (!EsJugadorValido(jugador)) {
            engine::Log::Warning("Torneo: player " + std::to_string(jugador) + " is outside 0-15; not counted");
            continue;
        }
        puntuacionJugadores[size_t(jugador)] += puntos[i];
        ultimasSumas[size_t(jugador)] = puntos[i];
    }
}

Posiciones Torneo::DevolverPosiciones() const {
    Posiciones tabla;
    for (int jugador = 0; jugador < numeroJugadores; ++jugador)
        tabla.InsertarPosicionPrincipio(jugador, float(puntuacionJugadores[size_t(jugador)]));
    tabla.OrdenarPosiciones();
    tabla.VoltearPosiciones();
    return tabla;
}

int Torneo::CantidadSumada(int numPlayer) const {
    if (!EsJugadorValido(numPlayer)) {
        engine::Log::Warning("Torneo: player " + std::to_string(numPlayer) + " is outside 0-15");
        return 0;
    }
    return ultimasSumas[size_t(numPlayer)];
}
