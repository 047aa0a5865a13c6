#pragma once
// A coin of the pool: one that falls down a side's half until it is tapped or lost below the board,
// or one a producer leaves on its cell for 3 s. A tapped coin flies to its side's counter and pays
// its value there.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class CircleCollider2D;
}

namespace G031_AtaqueDefensa {

class Prima : public engine::Component {
public:
    static constexpr int kOrdenPrimaSuelta = 100;

    int valor = 25;
    float velocidad = 7;
    float velocidadPrimaSuelta = 1;
    engine::Vector2 destino{0, 0};
    bool recogido = false;
    bool primaSuelta = false;
    int numPlayer = 0;
    float tiempoDestruccion = 0;
    engine::Ref<engine::CircleCollider2D> miCollider;

    void Awake() override;
    void Update() override;

    void ConfigurarPrima(int numPlayer, bool primaSuelta, float posX, float posY);
    void Recogido();
};

}  // namespace G031_AtaqueDefensa
