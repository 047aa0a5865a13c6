#pragma once
// A power-up of the dogfight: it comes in from beyond a random edge of the screen, drifts towards the
// middle and gives the ship that touches it a weapon (0 to 2) or a shield (3).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class Collider2D;
}

namespace N043_DueloNaves {

class Mejoras : public engine::Component {
public:
    static constexpr int kTipos = 4;
    static constexpr int kEscudo = 3;

    // One look per kind.
    std::vector<engine::Sprite> spritesMejoras;
    float velocidadMejoras = 0.5f;
    engine::Vector2 direccion{1, 0};
    // How far outside the screen it starts.
    float margen = 1;
    int tipoMejora = 0;

    // Placed and aimed as soon as it is made, so it never touches a ship where the template stands.
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // Its look for a kind (the tests set one).
    void CambiarTipo(int tipo);
};

}  // namespace N043_DueloNaves
