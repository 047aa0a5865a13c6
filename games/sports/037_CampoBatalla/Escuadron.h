#pragma once
// A squad button: tapped, it places the squad's troops on the first free cell of its player's board
// (scanned row by row from the bottom left) and hides, so each squad is placed once.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N037_CampoBatalla {

class Tropa;

class Escuadron : public engine::Component {
public:
    enum class TipoEscuadron { arquero0 = 0, arquero1 = 1 };

    int nivelEscuadron = 1;
    int maxTropas = 1;
    int posXEscuadron = 0;
    int posYEscuadron = 0;
    int numPlayer = 0;
    bool bot = false;
    TipoEscuadron tipoEscuadron = TipoEscuadron::arquero0;
    engine::Ref<engine::GameObject> tropasGO;
    std::vector<engine::Ref<Tropa>> misTropas;

    void Start() override;
    // The handler of the squad's button.
    void ClickEscuadron();
    void CrearTropas();
};

}  // namespace N037_CampoBatalla
