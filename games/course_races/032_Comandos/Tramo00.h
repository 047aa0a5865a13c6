#pragma once
// A street of parked cars: the template's car copied into a row, each of a random look, at a random
// height and turned at random. As the starting section it has two cars, no pickups, no barrels, and
// its zombies all stand beyond the view's leading edge.
#include <vector>

#include "games/course_races/032_Comandos/TramoComandos.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace N032_Comandos {

class Tramo00 : public TramoComandos {
public:
    static constexpr int kCopias = 5;
    static constexpr float kSeparacion = 4.f;
    static constexpr float kAltoFila = 3.5f;

    // The looks a parked car can take.
    std::vector<engine::Sprite> vehiculos;
    // What the group's first car was built from; its copies are built from it too.
    engine::TemplateRef prefabVehiculo;

    void Start() override;
    void ColocarObstaculos(bool inicio);
    // The section placed in the scene: alone under the game's sections when it starts.
    bool EsInicio() const;
};

}  // namespace N032_Comandos
