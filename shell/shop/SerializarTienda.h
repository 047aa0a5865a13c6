#pragma once
// The saved record of the shop: the ids of the owned items, kept as {"productosComprados":[0,1]}.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TiendaProductos {

class SerializarTienda {
public:
    std::vector<int> productosComprados;

    std::string ToJson() const;
    // Takes the list of a saved record. A text that does not read as such a record gives an empty
    // list (logged); ids that are not integers are skipped (logged). False when anything was not read.
    bool LeerJson(const std::string& json);
    // True when a stored value reads whole as a record of this kind (no log).
    static bool Legible(const nlohmann::json& guardado);
    // The record to save when another copy of the program saved one meanwhile: every item either copy
    // owns, the saved ones first. A saved value that does not read gives way to this copy's.
    static nlohmann::json Unir(const nlohmann::json& guardado, const nlohmann::json& mio);

private:
    static bool Leer(const std::string& json, std::vector<int>& productosComprados, bool avisar);
};

}  // namespace TiendaProductos
