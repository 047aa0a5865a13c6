#pragma once
// One of the two players: his board of occupied cells and his squads, made as buttons on his strip.
#include <array>
#include <vector>

#include "games/sports/037_CampoBatalla/G037_CampoBatalla.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N037_CampoBatalla {

class Escuadron;

class PlayerBatalla : public engine::Component {
public:
    static constexpr int kLado = G037_CampoBatalla::kLadoTablero;
    static constexpr int kEscuadrones = 3;

    int numPlayer = 0;
    bool bot = false;
    std::vector<engine::Ref<Escuadron>> ejercito;
    // Occupied cells, indexed [x][y].
    std::array<std::array<bool, kLado>, kLado> tableroTropas{};
    engine::Ref<engine::GameObject> escuadronesGO;
    // The board's x range in world cells and the way the player faces; nothing reads them yet.
    int minX = 0;
    int maxX = 0;
    int sentido = 1;

    void Start() override;
    void CrearEscuadrones();
};

}  // namespace N037_CampoBatalla
