/*
 * Turns the list of owned item ids into JSON text and back, and merges two such texts into one.
 * Leer is the single reader behind LeerJson, Legible and Unir, which differ in the list it fills
 * and in whether it logs. A false result does not mean an empty list: the ids that could be read
 * are kept, so "nothing owned" and "partly read" must be told apart by the caller.
 */
#include "shell/shop/SerializarTienda.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/prefs/LimitedJson.h"

namespace TiendaProductos {
namespace {
constexpr const char* kCampo = "productosComprados";

// The parser stores non-negative integers as unsigned, so each kind gets its own range check.
// Unsigned goes first because is_number_integer is true for it too, and 18446744073709551615 read
// as long long would become -1 and pass. 2147483648 is refused, and so is 3.0, which is a float.
bool EsIdEntero(const nlohmann::json& valor) {
    if (valor.is_number_unsigned()) return valor.get<unsigned long long>() <= (unsigned long long)std::numeric_limits<int>::max();
    if (valor.is_number_integer()) {
        const long long n = valor.get<long long>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}
}  // namespace

std::string SerializarTienda::ToJson() const {
    nlohmann::json registro = nlohmann::json::object();
    registro[kCampo] = productosComprados;
    return registro.dump();
}

bool SerializarTienda::LeerJson(const std::string& json) { return Leer(json, productosComprados, true); }

bool SerializarTienda::Leer(const std::string& json, std::vector<int>& productosComprados, bool avisar) {
    auto aviso = [avisar](const std::string& texto) {
        if (avisar) engine::Log::Warning(texto);
    };
    // Cleared before any check, so an early return cannot leave ids from a previous read.
    productosComprados.clear();
    // An empty record is simply nothing owned yet.
    if (json.empty()) return true;
    std::string problema;
    const std::optional<nlohmann::json> leido = engine::LimitedJson::Parse(json, &problema);
    if (!leido) {
        aviso("Tienda: the saved owned items do not read (" + problema + "); nothing counts as owned");
        return false;
    }
    const nlohmann::json& registro = *leido;
    if (!registro.is_object()) {
        aviso("Tienda: the saved owned items are not a record; nothing counts as owned");
        return false;
    }
    const auto lista = registro.find(kCampo);
    // A record without the field reads as nothing owned, not as a failure.
    if (lista == registro.end()) return true;
    if (!lista->is_array()) {
        aviso("Tienda: the saved owned items are not a list; nothing counts as owned");
        return false;
    }
    bool entero = true;
    for (const nlohmann::json& valor : *lista) {
        if (EsIdEntero(valor)) {
            productosComprados.push_back(valor.get<int>());
        } else {
            aviso("Tienda: skipped a saved item id that is not an integer: " + valor.dump());
            // One bad entry does not stop the loop: [0,"x",4] leaves 0 and 4 in the list and
            // returns false.
            entero = false;
        }
    }
    return entero;
}

bool SerializarTienda::Legible(const nlohmann::json& guardado) {
    if (!guardado.is_string()) return false;
    std::vector<int> lista;
    return Leer(guardado.get<std::string>(), lista, /*avisar=*/false);
}

// Saved [0,2] and own [2,5] give [0,2,5]: own ids are appended only when the saved list lacks
// them.
nlohmann::json SerializarTienda::Unir(const nlohmann::json& guardado, const nlohmann::json& mio) {
    SerializarTienda suyo, mia;
    if (!guardado.is_string() || !mio.is_string() ||
        !Leer(guardado.get<std::string>(), suyo.productosComprados, /*avisar=*/false))
        return mio;
    Leer(mio.get<std::string>(), mia.productosComprados, /*avisar=*/false);
    for (int id : mia.productosComprados)
        if (std::find(suyo.productosComprados.begin(), suyo.productosComprados.end(), id) == suyo.productosComprados.end())
            suyo.productosComprados.push_back(id);
    return suyo.ToJson();
}

}  // namespace TiendaProductos
