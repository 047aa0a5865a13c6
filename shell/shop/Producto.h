#pragma once
// One cosmetic item of the shop (a head for a game's runner); only its id and game are read.
#include <string>

namespace TiendaProductos {

class Producto {
public:
    enum class TipoPrecio { gratis = 0, rewarded = 1, monedas = 2, inapp = 3 };

    Producto(int productoId, std::string nombreProducto, int juegoId, std::string categoria, float precio, int orden,
             bool activado, TipoPrecio tipoPrecio)
        : productoId(productoId),
          nombreProducto(std::move(nombreProducto)),
          juegoId(juegoId),
          categoria(std::move(categoria)),
          precio(precio),
          orden(orden),
          activado(activado),
          tipoPrecio(tipoPrecio) {}

    // Also the index of the item's picture.
    int productoId;
    std::string nombreProducto;
    int juegoId;
    std::string categoria;
    float precio;
    int orden;
    bool comprado = false;
    bool activado;
    TipoPrecio tipoPrecio;
};

}  // namespace TiendaProductos
