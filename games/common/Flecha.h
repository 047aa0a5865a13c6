#pragma once
// An arrow of the bow games (an element of the arrow pool): launched along its right under gravity
// (toward the top of the screen when asked), pointing along its flight, sticking where its game says
// a flying arrow hit, and back in the pool 6 s after its launch. A game's arrow says what it hits.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Rigidbody2D;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Comun {

class JuegoBase;

enum class EstadoFlecha { pool = 0, cargada = 1, volando = 2, clavada = 3 };

class Flecha : public engine::Component {
public:
    EstadoFlecha estadoFlecha = EstadoFlecha::pool;
    engine::Ref<engine::Rigidbody2D> rb;
    int numPlayer = 0;
    bool bot = false;
    // The trail behind a flying arrow, on a child of its own; empty in a game that draws none.
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::AudioSource> sonidoDisparo;
    engine::Ref<engine::AudioSource> sonidoClavar;
    engine::Ref<engine::AudioSource> aSource;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // Launches the arrow from where it stands along its right direction at speed fuerza; its gravity
    // pulls toward the top of the screen when haciaArriba.
    void Disparar(float fuerza, int numPlayer, bool bot, bool haciaArriba);
    // The trail in the shooter's colour, fading out along it.
    void AsignarColor();
    void DesactivarFlecha();
    bool volando() const { return estadoFlecha == EstadoFlecha::volando; }
    bool clavada() const { return estadoFlecha == EstadoFlecha::clavada; }

protected:
    // The game the arrow belongs to; null once its scene is gone.
    virtual const JuegoBase* Juego() const = 0;
    // What a flying arrow met: the game counts the hit and says where the arrow sticks, or null to
    // let it fly on.
    virtual engine::Transform* Tocar(engine::GameObject& tocado) = 0;

private:
    void Clavar(engine::Transform& en);
};

}  // namespace Comun
