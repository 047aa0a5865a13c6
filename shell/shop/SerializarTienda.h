#pragma once
// The saved record of the shop: the ids of the owned items, kept as {"productosComprados":[0,1]}.
#include <string>
#include <vector>

namespace TiendaProductos {

class SerializarTienda {
public:
    std::vector<int> productosComprados;

    std::string ToJson() const;
    // Takes the list of a saved record. A text that does not read as such a record gives an empty
    // list (logged); ids that are not integers are skipped.
    void LeerJson(const std::string& json);
};

}  // namespace TiendaProductos
