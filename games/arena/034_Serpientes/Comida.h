#pragma once
// A food item of the snake arena: coloured food adds a ring to the snake that eats it, white food
// ("quitar") takes one; eaten, it moves to a new free place.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace N034_Serpientes {

class Comida : public engine::Component {
public:
    // Radius of the free-place test, and the tries after the first.
    static constexpr float kRadioLibre = 0.4f;
    static constexpr int kReintentos = 10001;

    std::vector<engine::Color> colores;
    engine::Sprite spriteQuitar;
    bool quitar = false;

    void Awake() override;
    // Turns this item into shrinking food: white, its own picture, out of the bots' food search.
    void ConfigurarQuitar();
    // Moves to a random point of the arena with no collider within 0.4 (an untested one at last).
    void ColocarComida();
    engine::Vector2 PosicionAleatoriaComida() const;
};

}  // namespace N034_Serpientes
