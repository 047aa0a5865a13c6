#pragma once
// A cactus that rises or sinks once: when the leader comes within its reaction distance it travels
// along its own up line, at its speed, over its distance, then stands still for good. Its settings
// are in its object's name: "Cactus_4-1.5-2-u" reacts at 4 units, travels 1.5 at 2 a second, upward.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace Comun {

class Cactus : public engine::Component {
public:
    engine::Vector3 posOriginal{0, 0, 0};
    bool moviendo = true;
    float distanciaReaccion = 0;
    float distancia = 0;
    float velocidad = 0;
    // +1 along its up direction ("u"), -1 against it; mirrored for a turned cactus.
    int sentido = 1;
    int sentido2 = 1;
    bool girada = false;

    void Start() override;
    void Update() override;

    // The four fields after the first underscore, split at hyphens; missing ones are empty, and
    // `completos` says whether all four were there.
    static std::array<std::string, 4> ValoresNombre(const std::string& nombre, bool& completos);
    // A number field: a point as decimal mark, commas as group marks, sign and exponent allowed;
    // false (and 0) when it does not read.
    static bool LeerNumero(const std::string& campo, float& valor);
};

}  // namespace Comun
