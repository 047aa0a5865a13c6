#pragma once
// A pick-up of the spinning ship battle: a ship flying over it gets a burst (lineal) or a ring
// (circular) of shots; it then blinks for 2 s at a new free spot, giving nothing while it blinks.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N023_DisparoNaves {

enum class TipoItemDisparo { lineal = 0, circular = 1 };

class ItemDisparo : public engine::Component {
public:
    TipoItemDisparo tipoItemDisparo = TipoItemDisparo::lineal;
    float finParpadeo = 0;
    float tiempoParpadeo = 2;
    bool parpadeando = false;
    engine::Ref<engine::SpriteRenderer> spr;
    engine::CoroutineHandle lastRoutine;
    // The margin kept from the playfield's edges.
    float separacion = 0.8f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& otro) override;

    void CambiarTipoItem(TipoItemDisparo tipo);
    // Moves to a random spot with no collider within 0.7 (an untested one after 1,001 tries).
    void PosicionarItem();
    // Starts the blink, or prolongs it, for 2 s from now.
    void Parpadear();
};

}  // namespace N023_DisparoNaves
