#pragma once
// A player's pointer under (or, turned round, over) the row of cups: in the guessing phase each press
// of his button moves it one cup on, wrapping from the last cup to the first; a right guess blinks.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace G024_Vaso {

class PlayerVaso : public engine::Component {
public:
    int numPlayer = 0;
    int posX = 0;
    bool clic = false;
    engine::Ref<engine::SpriteRenderer> spr;
    float finParpadeo = 0;
    float tiempoParpadeo = 3;
    bool parpadeando = false;

    void Start() override;
    void Update() override;

    // Back to the first cup, keeping its height.
    void PosicionInicial();
    // A right guess: the pointer blinks for tiempoParpadeo seconds.
    void AcertarSolucion();

private:
    engine::CoroutineHandle parpadeo_;
};

}  // namespace G024_Vaso
