#pragma once
// An item of the fruit chase: a bomb, a speed boost or a fruit. Whatever touches it while it can be
// taken sends it blinking for 3 s to a new free place; a player who touched it is slowed, sped up or
// fed. Every item blinks for its first 3 s.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace N021_ComeCome {

enum class TipoItem { bomba = 0, speed = 1, fruit = 2 };

class ItemCome : public engine::Component {
public:
    // Radius of the free-place test, and the tries after the first.
    static constexpr float kRadioLibre = 0.4f;
    static constexpr int kReintentos = 1001;

    float finParpadeo = 0;
    float tiempoParpadeo = 3;
    bool parpadeando = false;
    TipoItem tipoItem = TipoItem::bomba;
    engine::Ref<engine::SpriteRenderer> spr;
    engine::CoroutineHandle lastRoutine;
    // The margin kept from the field's edges when placing.
    float separacion = 0.8f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& otro) override;

    // Moves to a random point with no collider within 0.4 (the last one drawn when none is found).
    void PosicionarItem();
    // Kind and look; a value outside the three kinds changes nothing.
    void CambiarTipoItem(TipoItem tipo);
    engine::Vector2 PosAleatoria() const;
    // Starts the blink, or prolongs it, for 3 s from now.
    void Parpadear();
    void FinParpadear();
};

}  // namespace N021_ComeCome
