#pragma once
// The shop without its widgets: the items, the owned list shared with the global state for the run
// and saved as the preference record "Tienda", the entries the panel shows, and what a click on an
// entry does. The shop panel (Tienda) draws from this.
#include <string>
#include <vector>

#include "shell/shop/Producto.h"
#include "shell/shop/SerializarTienda.h"

namespace TiendaProductos {

class DatosTienda {
public:
    static constexpr const char* kClaveTienda = "Tienda";
    // Where a saved record that did not read is kept before a purchase writes a new one.
    static constexpr const char* kClaveApartada = "Tienda.unreadable";

    // One entry of the panel: named with the item's id, marked owned or not.
    struct Entrada {
        int productoId;
        int juegoId;
        std::string nombre;
        bool comprado;
        bool operator==(const Entrada&) const = default;
    };

    // What the panel does after a click on an entry.
    enum class ResultadoClick {
        NoParseado,        // the entry's name is not a number: nothing
        CerrarPanel,       // the item was already owned
        RecargarPanel,     // the item is owned now and saved
    };

    // Makes the items (CrearProductos) and reads the owned list (LeerProductosCompradosDeDisco).
    DatosTienda();

    // In insertion order.
    const std::vector<Producto>& productos() const { return productos_; }
    // The owned ids: the run's list in the global state once there is one, else this record's.
    const std::vector<int>& productosComprados() const;
    bool EstaComprado(int productoId) const;

    // The run's list when an earlier panel read it; else the saved record (if any) becomes the run's list.
    void LeerProductosCompradosDeDisco();
    // Saves the owned list under "Tienda", joined with what another copy bought meanwhile, and makes it
    // the run's list.
    void GuardarProductosCompradosEnDisco();
    // The entries of one game's items in order (-1 or below: every item).
    std::vector<Entrada> EntradasContenido(int juegoId) const;
    // A click on the entry of this name.
    ResultadoClick ClickProducto(const std::string& nombreEntrada);
    // The item of this id, or null.
    const Producto* SeleccionarProducto(int n) const;

    SerializarTienda serializarTienda;

private:
    void CrearProductos();
    void ApartarRegistroIlegible();
    std::vector<int>& Lista();

    std::vector<Producto> productos_;
};

}  // namespace TiendaProductos
