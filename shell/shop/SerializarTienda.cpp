#include "shell/shop/SerializarTienda.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace TiendaProductos {
namespace {
constexpr const char* kCampo = "productosComprados";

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

void SerializarTienda::LeerJson(const std::string& json) {
    productosComprados.clear();
    // An empty record is simply nothing owned yet.
    if (json.empty()) return;
    nlohmann::json registro;
    try {
        registro = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning(std::string("Tienda: the saved owned items do not read (") + e.what() +
                             "); nothing counts as owned");
        return;
    }
    if (!registro.is_object()) {
        engine::Log::Warning("Tienda: the saved owned items are not a record; nothing counts as owned");
        return;
    }
    const auto lista = registro.find(kCampo);
    if (lista == registro.end()) return;
    if (!lista->is_array()) {
        engine::Log::Warning("Tienda: the saved owned items are not a list; nothing counts as owned");
        return;
    }
    for (const nlohmann::json& valor : *lista) {
        if (EsIdEntero(valor)) productosComprados.push_back(valor.get<int>());
        else engine::Log::Warning("Tienda: skipped a saved item id that is not an integer: " + valor.dump());
    }
}

}  // namespace TiendaProductos
