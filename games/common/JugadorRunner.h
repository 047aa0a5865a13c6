#pragma once
// What every runner player of the runner engine shares: its number and side, the crash (sound, stop,
// a quarter-turn and the fade), the stop past the goal, the continue (back on the axis, blinking and
// proof against obstacles) and the trail in the player's colour.
#include "games/common/EfectoSprite.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Comun {

class JugadorRunner : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    int numPlayer = 0;
    // Nothing in the runners depends on it.
    bool bot = false;
    // +1 along the floor, -1 upside down along the ceiling.
    int signo = 1;
    // The button was down at the last frame.
    bool pulsado = false;
    // Crashed or arrived: no longer moves by itself or reacts.
    bool finJuego = false;
    engine::Ref<engine::SpriteRenderer> spr;
    // Gravity scale saved at a crash, given back by a continue.
    float gravedad = 0;
    // Blinking after a continue: obstacles are ignored meanwhile.
    bool resucitando = false;

    AjustesEfecto ajustesParpadeo = Efectos::ParpadeoRunner;
    AjustesEfecto ajustesChoque = Efectos::Choque;

    void Awake() override;

    // The trail on child 0 in the player's colour, opaque at the head, clear at the tail.
    void AsignarColor();
    // Stops, turns a quarter over and fades out; the object is hidden when the fade ends.
    void Chocar();
    // Stops where it is, past the goal line, and stays visible.
    void LlegadaMeta();
    // Back on the axis after a rewarded continue, blinking and proof against obstacles.
    virtual void Resucitar();

    // The button of this player, through the scene's runner engine.
    bool BotonPulsado() const;
    // The slot of this player's button; -1 without one.
    int PosicionBoton() const;

protected:
    engine::Collider2D* Colisionador() const;
    static void Parar(engine::Rigidbody2D& cuerpo);
    void EfectoParpadeo();
    void EfectoChoque();
};

}  // namespace Comun
