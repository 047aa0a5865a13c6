#pragma once
// The end menu's former place: the interface and the seam now live beside IJuegos in framework/;
// these names keep games written against Comun:: compiling. New code includes the framework header.
#include "framework/catalog/MenuFinJuego.h"

namespace Comun {
using ::IMenuFinJuego;
using ::MenuFinJuego;
using ::MenuFinJuegoRegistro;
}  // namespace Comun
