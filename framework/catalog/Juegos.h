#pragma once
// The fixed catalogue of the 45 games in tile order, with the lists of each mode and the
// saved single-player progress. Every list keeps catalogue order.
#include <unordered_map>
#include <vector>

#include "framework/catalog/Juego.h"

class Juegos {
public:
    // Builds the 45 records, then reads the saved progress of every game of the Single list.
    Juegos();

    // The record of a game id. An id outside the catalogue is logged and answered with an
    // empty, switched-off record (id -1, no levels) that is never saved.
    ::Juego& Juego(int numJuego);
    const ::Juego& Juego(int numJuego) const;
    // The record, or null when the id is not in the catalogue (no log).
    ::Juego* Buscar(int numJuego);
    const ::Juego* Buscar(int numJuego) const;
    bool Contiene(int numJuego) const { return Buscar(numJuego) != nullptr; }

    int NumeroDeJuegosTotales() const { return int(diccionarioJuegos.size()); }
    // Every record in catalogue order.
    const std::vector<::Juego>& Todos() const { return diccionarioJuegos; }

    // Switched on, minJugadores = 1.
    std::vector<::Juego*> JuegosSingleActivados();
    // Switched on, maxJugadores > 1.
    std::vector<::Juego*> JuegosDeviceActivados();
    // Switched on, maxJugadoresWifi > 0.
    std::vector<::Juego*> JuegosWifiActivados();
    // Switched on, minJugadores <= numJugadores <= maxJugadores.
    std::vector<::Juego*> JuegosActivados(int numJugadores);
    // A random game of the JuegosActivados filter; the empty record (logged) when none fits.
    ::Juego& JuegoAleatorioActivado(int numJugadores);

    // The finished count, brought into 0 … nivelesSingle, then saved.
    void SetNivelesSingleAcabados(int numJuego, int nivel);

private:
    template <class Filtro> std::vector<::Juego*> Filtrar(Filtro filtro);
    ::Juego& SinJuego() const;

    // Records in insertion order, and where each id sits.
    std::vector<::Juego> diccionarioJuegos;
    std::unordered_map<int, size_t> indicePorId;
    mutable ::Juego sinJuego;
};
