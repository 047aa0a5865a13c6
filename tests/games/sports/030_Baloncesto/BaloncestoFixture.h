#pragma once
// The basketball throwing prototype for tests: its scene, a finger put down, moved and lifted at world
// points, and a pilot that aims and throws the ball again and again in changing directions and
// strengths (its own generator, so the game's placements keep their seed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "games/sports/030_Baloncesto/BuildG030Scene.h"
#include "games/sports/030_Baloncesto/G030_Baloncesto.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace G030_Baloncesto {

class BaloncestoFixture : public testing_support::EscenaJuegoFixture<G030_Baloncesto> {
protected:
    using Estado = G030_Baloncesto::EstadoLanzamiento;
    static constexpr int kDedo = 0;

    BaloncestoFixture() : EscenaJuegoFixture("G030_Baloncesto", BuildG030Scene) {}
    G030_Baloncesto& Juego() override { return *G030_Baloncesto::instance; }

    engine::Rigidbody2D& Balon() { return *Juego().rbBalon; }
    engine::Vector2 PosBalon() { return Balon().position(); }
    engine::Vector2 Pantalla(engine::Vector2 mundo) { return PantallaDe(Juego(), mundo); }
    // Each puts the finger's event in and runs the frame that reads it.
    void Poner(engine::Vector2 mundo) {
        engine::Input::FingerDown(kDedo, Pantalla(mundo));
        StepFrames(1);
    }
    void Mover(engine::Vector2 mundo) {
        engine::Input::FingerMove(kDedo, Pantalla(mundo));
        StepFrames(1);
    }
    void Levantar(engine::Vector2 mundo) {
        engine::Input::FingerUp(kDedo, Pantalla(mundo));
        StepFrames(1);
    }
    // A whole slingshot: down at one point, dragged to another, lifted there.
    void Tirar(engine::Vector2 desde, engine::Vector2 hasta) {
        Poner(desde);
        Mover(hasta);
        Levantar(hasta);
    }
    int PuntosVisibles() {
        int visibles = 0;
        for (const auto& punto : Juego().listaPuntosPath)
            if (punto && punto->activeSelf()) ++visibles;
        return visibles;
    }

    // One frame of the pilot: while the ball hangs still, a finger goes down on it, is dragged back
    // over a few frames and lifted; sometimes the drag runs out of the box and the aim is dropped.
    void Pilotar() {
        G030_Baloncesto* juego = G030_Baloncesto::instance.Get();
        if (!juego || !juego->rbBalon) return;
        if (fotograma_ < 0) {
            if (juego->estadoLanzamiento != Estado::idle) return;
            const float angulo = Siguiente() * 6.2832f;
            const float largo = 0.2f + Siguiente() * 3.5f;
            desde_ = juego->rbBalon->position();
            hasta_ = desde_ + engine::Vector2{std::cos(angulo), std::sin(angulo)} * largo;
            engine::Input::FingerDown(kDedo, PantallaDe(*juego, desde_));
            fotograma_ = 0;
            return;
        }
        ++fotograma_;
        const float parte = std::min(1.f, float(fotograma_) / float(kFotogramasArrastre));
        const engine::Vector2 ahora = desde_ + (hasta_ - desde_) * parte;
        if (fotograma_ <= kFotogramasArrastre) {
            engine::Input::FingerMove(kDedo, PantallaDe(*juego, ahora));
        } else {
            engine::Input::FingerUp(kDedo, PantallaDe(*juego, ahora));
            fotograma_ = -1;
        }
    }

private:
    static constexpr int kFotogramasArrastre = 12;
    static engine::Vector2 PantallaDe(const G030_Baloncesto& juego, engine::Vector2 mundo) {
        const engine::Vector3 p = juego.Camara()->WorldToScreenPoint({mundo.x, mundo.y, 0});
        return {p.x, p.y};
    }
    float Siguiente() {
        semilla_ = semilla_ * 1664525u + 1013904223u;
        return float(semilla_ >> 8) / float(1u << 24);
    }
    uint32_t semilla_ = 12345;
    int fotograma_ = -1;
    engine::Vector2 desde_{0, 0};
    engine::Vector2 hasta_{0, 0};
};

}  // namespace G030_Baloncesto
