/*
 * Holds the shop's items and decides what a click on one does. The owned ids live in three places:
 * the run's list in VariablesGlobales, the serializarTienda record and the preference store.
 * Queries and purchases go to the run's list when there is one and to the record otherwise; saving
 * copies that list into the record, merges it into the store, and brings the merged result back to
 * both.
 */
#include "shell/shop/DatosTienda.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace TiendaProductos {
namespace {
VariablesGlobales* Globales() { return VariablesGlobales::instance.Get(); }

// An entry name as a whole integer: optional surrounding white space and sign, nothing else.
std::optional<int> LeerEntero(const std::string& texto) {
    size_t inicio = 0, fin = texto.size();
    while (inicio < fin && std::isspace((unsigned char)texto[inicio])) ++inicio;
    while (fin > inicio && std::isspace((unsigned char)texto[fin - 1])) --fin;
    // from_chars accepts a leading minus but not a plus, so the plus is skipped by hand: "+5"
    // reads as 5.
    if (inicio < fin && texto[inicio] == '+') ++inicio;
    // Nothing is left for an empty name, for white space alone or for a lone "+".
    if (inicio == fin) return std::nullopt;
    int n = 0;
    const char* primero = texto.data() + inicio;
    const char* ultimo = texto.data() + fin;
    const auto [fijado, error] = std::from_chars(primero, ultimo, n);
    // The second test rejects trailing characters: "12a" parses 12 but stops at the "a". A number
    // too large for int sets the error instead.
    if (error != std::errc() || fijado != ultimo) return std::nullopt;
    return n;
}
}  // namespace

DatosTienda::DatosTienda() {
    CrearProductos();
    LeerProductosCompradosDeDisco();
}

// The ids are what the saved record stores and what picks the picture in the panel, so renumbering
// an item would change what players own.
void DatosTienda::CrearProductos() {
    productos_.emplace_back(0, "cuadroPirata", 38, "head", -1.f, 0, true, Producto::TipoPrecio::rewarded);
    productos_.emplace_back(1, "cuadroVaca", 38, "head", -1.f, 0, true, Producto::TipoPrecio::rewarded);
}

// Returns a reference to the list in force, so adding to it changes that list directly. An empty
// run's list still counts as present.
std::vector<int>& DatosTienda::Lista() {
    VariablesGlobales* globales = Globales();
    if (globales && globales->productosComprados) return *globales->productosComprados;
    return serializarTienda.productosComprados;
}

const std::vector<int>& DatosTienda::productosComprados() const {
    const VariablesGlobales* globales = Globales();
    if (globales && globales->productosComprados) return *globales->productosComprados;
    return serializarTienda.productosComprados;
}

bool DatosTienda::EstaComprado(int productoId) const {
    const auto& lista = productosComprados();
    return std::find(lista.begin(), lista.end(), productoId) != lista.end();
}

void DatosTienda::LeerProductosCompradosDeDisco() {
    VariablesGlobales* globales = Globales();
    // The run's list takes precedence over the store, so purchases that could not be saved still
    // count for a later panel.
    if (globales && globales->productosComprados) {
        serializarTienda.productosComprados = *globales->productosComprados;
        return;
    }
    // A record that does not read counts as nothing owned; it stays in the store as it is until a
    // purchase, which first keeps it aside (GuardarProductosCompradosEnDisco).
    if (const auto guardado = engine::PlayerPrefs::GetJson(kClaveTienda)) {
        // The record is JSON text wrapped in a JSON string, so it is unwrapped first and then
        // parsed by LeerJson.
        if (guardado->is_string())
            serializarTienda.LeerJson(guardado->get<std::string>());
        else
            engine::Log::Warning("Tienda: the saved owned items are not text (" + std::string(guardado->type_name()) +
                                 "); nothing counts as owned");
    }
    // Stored even when empty, which keeps later panels from reading the store again.
    if (globales) globales->productosComprados = serializarTienda.productosComprados;
}

void DatosTienda::GuardarProductosCompradosEnDisco() {
    // Must come first, because the record is what gets written. Without a run's list, Lista is the
    // record itself and this changes nothing.
    serializarTienda.productosComprados = Lista();
    // Has to run before SetMerged writes to the same key, or the old content would be lost.
    ApartarRegistroIlegible();
    engine::PlayerPrefs::SetMerged(kClaveTienda, serializarTienda.ToJson(), &SerializarTienda::Unir);
    if (!engine::PlayerPrefs::Save()) engine::Log::Warning("Tienda: the owned items could not be saved");
    // What another copy of the program bought meanwhile is owned here too.
    if (const auto guardado = engine::PlayerPrefs::GetJson(kClaveTienda); guardado && SerializarTienda::Legible(*guardado))
        serializarTienda.LeerJson(guardado->get<std::string>());
    if (VariablesGlobales* globales = Globales()) globales->productosComprados = serializarTienda.productosComprados;
}

void DatosTienda::ApartarRegistroIlegible() {
    const auto guardado = engine::PlayerPrefs::GetJson(kClaveTienda);
    if (!guardado || SerializarTienda::Legible(*guardado)) return;
    std::string clave = kClaveApartada;
    // Finds the first free key, so earlier kept records survive: with "Tienda.unreadable" taken it
    // tries "Tienda.unreadable-2", then "-3".
    for (int n = 2; engine::PlayerPrefs::HasKey(clave); ++n) clave = std::string(kClaveApartada) + "-" + std::to_string(n);
    engine::PlayerPrefs::SetJson(clave, *guardado);
    engine::Log::Warning("Tienda: the saved owned items that did not read are kept as \"" + clave + "\"");
}

std::vector<DatosTienda::Entrada> DatosTienda::EntradasContenido(int juegoId) const {
    std::vector<Entrada> entradas;
    for (const Producto& producto : productos_) {
        if (juegoId >= 0 && juegoId != producto.juegoId) continue;
        // The name is the id in decimal, the form that ClickProducto parses back.
        entradas.push_back({producto.productoId, producto.juegoId, std::to_string(producto.productoId),
                            EstaComprado(producto.productoId)});
    }
    return entradas;
}

DatosTienda::ResultadoClick DatosTienda::ClickProducto(const std::string& nombreEntrada) {
    engine::Log::Message(nombreEntrada);
    const std::optional<int> n = LeerEntero(nombreEntrada);
    if (!n) {
        engine::Log::Message("MIO: n no parseado");
        return ResultadoClick::NoParseado;
    }
    engine::Log::Message("int n= " + std::to_string(*n));
    if (EstaComprado(*n)) {
        SeleccionarProducto(*n);
        return ResultadoClick::CerrarPanel;
    }
    // Added only after the ownership test, so a click makes no duplicate, and before saving, which
    // copies from this list. With {0} owned, clicking "1" gives {0, 1} and a refill; clicking "1"
    // again closes the panel.
    Lista().push_back(*n);
    GuardarProductosCompradosEnDisco();
    return ResultadoClick::RecargarPanel;
}

// The pointer refers into productos_, which is filled only during construction, so it holds as
// long as this object lives and is not assigned to.
const Producto* DatosTienda::SeleccionarProducto(int n) const {
    const auto it = std::find_if(productos_.begin(), productos_.end(),
                                 [n](const Producto& producto) { return producto.productoId == n; });
    return it == productos_.end() ? nullptr : &*it;
}

}  // namespace TiendaProductos
