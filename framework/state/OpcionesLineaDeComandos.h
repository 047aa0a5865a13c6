#pragma once
// Start-up choices given on the command line (--mode, --players, --bots, --level); each one is
// optional and, when present, written into the global state as the start and options screens would.
#include <optional>
#include <string>
#include <string_view>

#include "framework/state/TipoJugar.h"

struct OpcionesLineaDeComandos {
    std::optional<TipoJugar> modo;
    std::optional<int> jugadores;
    std::optional<int> bots;
    std::optional<int> nivel;
    // The scene the run starts in; a game's scene checks the player count against its catalogue row.
    std::string escena;

    // "single", "device" or "wifi"; anything else is nothing.
    static std::optional<TipoJugar> ModoDesdeTexto(std::string_view texto);
};
