#pragma once
// The day-night pickup on a random cell: touched, it brings ten seconds of night to a day game or one
// second of light to a night game, then comes back on another cell.
#include <array>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace N017_Laberinto {

class DiaNoche : public engine::Component {
public:
    // [0] shown in a night game, [1] in a day game.
    std::array<engine::Sprite, 2> sprites{};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
    void ColocarDiaNoche();
    void EncenderApagar();
    bool Colocado() const;
};

}  // namespace N017_Laberinto
