/*
 * Maps a mode word to its TipoJugar by exact, case-sensitive match; online has no word here.
 */
#include "framework/state/OpcionesLineaDeComandos.h"

std::optional<TipoJugar> OpcionesLineaDeComandos::ModoDesdeTexto(std::string_view texto) {
    if (texto == "single") return TipoJugar::single;
    if (texto == "device") return TipoJugar::device;
    if (texto == "wifi") return TipoJugar::wifi;
    return std::nullopt;
}
