#pragma once
// The bouncing ball: pushed forward by a constant force and capped at speed 5, it jumps on a tap
// (twice at most before it finds ground again), dies on an obstacle or out of its band, finishes past
// its goal line. A ball seated on the far side runs upside down along the ceiling.
#include "games/common/JugadorRunner.h"
#include "platform/core/Types.h"

namespace N041_BolaSaltarina {

class PlayerBola : public Comun::JugadorRunner {
public:
    static constexpr const char* kTag = "G041_PlayerBola";
    static constexpr const char* kTagObstaculo = "G041_ObstaculoBola";
    static constexpr float kFuerzaSalto = 50000;
    static constexpr float kFuerzaAvance = 5000;
    static constexpr float kVelocidadMaxima = 5;
    static constexpr float kBanda = 13.5f;
    static constexpr float kEscalonMeta = 1.4f;
    static constexpr int kSaltosMaximos = 2;
    // A ball this far behind the view's left edge, or held under kVelocidadAtascada for kTiempoAtascada
    // seconds (wedged against a wall), has crashed: no input can bring it back into the race.
    static constexpr float kMargenAtras = 1.5f;
    static constexpr float kVelocidadAtascada = 0.2f;
    static constexpr float kTiempoAtascada = 1.5f;

    bool grounded = false;
    // Launched by a speed pad and not yet landed.
    bool turbo = false;
    int saltos = 0;
    // Seconds the ball has been held (almost) still along x.
    float tiempoQuieta = 0;
    bool deboSaltar = false;
    int layerMaskSalto = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // A touch of anything tagged as an obstacle, solid or a trigger, kills unless blinking.
    void OnCollisionEnter2D(const engine::Collision2D& colision) override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    void Turbo(engine::Vector2 direccion);

    // Whether the ground test finds something under the ball now.
    bool HaySuelo() const;

private:
    void Saltar() { deboSaltar = saltos < kSaltosMaximos; }
    void ComprobarSuelo();
    void Tocar(engine::GameObject& otro);
};

}  // namespace N041_BolaSaltarina
