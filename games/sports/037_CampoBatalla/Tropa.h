#pragma once
// A troop standing on a board cell, with the values a battle would use; nothing sets or reads them yet.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace N037_CampoBatalla {

class Escuadron;

class Tropa : public engine::Component {
public:
    float fuerzaAtaque = 0;
    float fuerzaDefensa = 0;
    float velocidad = 0;
    float velocidadAtaque = 0;
    bool retaguardia = false;
    int numPlayer = 0;
    bool bot = false;
    // The squad it belongs to.
    engine::Ref<Escuadron> escuadron;

    void ConfigurarTropa(float fuerzaAtaqueTropa, float fuerzaDefensaTropa, float velocidadTropa, float velocidadAtaqueTropa,
                         bool retaguardiaTropa);
};

}  // namespace N037_CampoBatalla
