#pragma once
// The running head: it moves forward at the race speed along its floor (upside down along the
// ceiling for a seat on the far side), and a tap puts a body block under it, one unit up. An
// obstacle touching the head, or the head leaving its band, kills; past its goal line it stops.
#include "games/common/JugadorRunner.h"
#include "platform/core/Types.h"

namespace N038_Apilados {

class Cabeza : public Comun::JugadorRunner {
public:
    static constexpr const char* kTagObstaculo = "G038_Obstaculo";
    static constexpr float kBanda = 6.5f;
    static constexpr float kAlturaSalida = 5;
    static constexpr float kEscalonMeta = 1.4f;
    // The room test above the head: a flat box this size, this far out, swept this far.
    static constexpr engine::Vector2 kCajaSitio{1.f, 0.09f};
    static constexpr float kDistanciaCaja = 0.6f;
    static constexpr float kBarridoSitio = 0.7f;

    Cabeza() {
        ajustesParpadeo = Comun::Efectos::CabezaParpadeo;
        ajustesChoque = Comun::Efectos::CabezaChoque;
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& colision) override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
    // Still touching a deadly face when the blink after a continue ends (pressed against the block of
    // ground behind it) kills too, so a head cannot stand stuck there for ever.
    void OnTriggerStay2D(engine::Collider2D& otro) override;

    // Puts a block under the head when there is room above it (always under an obstacle or blinking).
    void Apilar();
    // Whether something that is not an obstacle lies in the room test above the head.
    bool SinSitio() const;
    // Where a block goes for a head at this height: the nearest whole unit, halves to the even one.
    static float AlturaBloque(float yCabeza);

private:
    void Tocar(const engine::GameObject& otro);
};

}  // namespace N038_Apilados
