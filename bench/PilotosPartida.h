#pragma once
// Who plays the seats of a benchmarked game that has no bot of its own: the careful pilots of the game
// tests, driven frame by frame outside any test, and for the joystick race a plain pilot that pushes
// every stick ahead and around the obstacle in front.
#include <cmath>
#include <memory>

#include "framework/controls/EntradaAsientos.h"
#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"
#include "platform/core/Transform.h"
#include "tests/games/arena/002_Flotadores/FlotadoresFixture.h"
#include "tests/games/section_runners/038_Apilados/ApiladosFixture.h"
#include "tests/games/section_runners/041_BolaSaltarina/BolaFixture.h"
#include "tests/games/section_runners/042_JetPack/JetPackFixture.h"
#include "tests/games/sports/007_Pong/PongFixture.h"
#include "tests/games/sports/030_Baloncesto/BaloncestoFixture.h"
#include "tests/games/sports/009_Circuito/CircuitoFixture.h"

namespace bench_support {

class Piloto {
public:
    virtual ~Piloto() = default;
    // One frame of input for every seat, before the frame runs.
    virtual void Jugar() = 0;
};

// A test fixture used only for its pilot: never set up, its pilot reads the running game.
template <class Fixture>
class PilotoDeFixture : public Fixture, public Piloto {
public:
    void TestBody() override {}
    void Jugar() override { this->Pilotar(); }
};

inline std::unique_ptr<Piloto> PilotoBola() {
    return std::make_unique<PilotoDeFixture<N041_BolaSaltarina::BolaFixture>>();
}
inline std::unique_ptr<Piloto> PilotoApilados() {
    return std::make_unique<PilotoDeFixture<N038_Apilados::ApiladosFixture>>();
}
inline std::unique_ptr<Piloto> PilotoPong() {
    return std::make_unique<PilotoDeFixture<N007_Pong::PongFixture>>();
}
// The circuit's test pilot at half stick, so three laps last past the timed frames.
class PilotoCircuito : public PilotoDeFixture<N009_Circuito::CircuitoFixture> {
public:
    PilotoCircuito() { this->fuerzaPiloto = 0.5f; }
};
inline std::unique_ptr<Piloto> PilotoVueltas() { return std::make_unique<PilotoCircuito>(); }
// Every ring of the pool pushed for the middle, so they keep bumping and nobody falls out.
inline std::unique_ptr<Piloto> PilotoFlotadores() {
    return std::make_unique<PilotoDeFixture<N002_Flotadores::FlotadoresFixture>>();
}
inline std::unique_ptr<Piloto> PilotoJetPack() {
    return std::make_unique<PilotoDeFixture<N042_JetPack::JetPackFixture>>();
}
inline std::unique_ptr<Piloto> PilotoBaloncesto() {
    return std::make_unique<PilotoDeFixture<G030_Baloncesto::BaloncestoFixture>>();
}

// Every racer's stick pushed ahead, turned up or down away from the nearest obstacle a little ahead of
// him and back towards the middle of the track.
class PilotoCarrera : public Piloto {
public:
    void Jugar() override {
        auto* juego = N003_CarreraObstaculos::G003_CarreraObstaculos::instance.Get();
        if (!juego) return;
        for (int k = 0; k < juego->Total(); ++k) {
            engine::GameObject* jugador = juego->Jugador(k);
            if (!jugador || !jugador->activeInHierarchy()) continue;
            const engine::Vector2 p = jugador->transform().position2D();
            float giro = -p.y * 0.15f;
            if (engine::GameObject* obstaculos = juego->obstaculosGO.Get()) {
                for (engine::Transform* t : obstaculos->transform().children()) {
                    const engine::Vector2 o = t->position2D();
                    if (o.x < p.x || o.x > p.x + 2.5f || std::fabs(o.y - p.y) > 1.2f) continue;
                    giro = o.y > p.y ? -1.f : 1.f;
                    break;
                }
            }
            EntradaAsientos::Empujar(k, engine::Vec2::ClampMagnitude({1.f, giro}, 1.f) * 0.9f);
        }
    }
};

inline std::unique_ptr<Piloto> PilotoPalancas() { return std::make_unique<PilotoCarrera>(); }

// Every ship of the elimination shooter taps its button for a frame once every 40 frames, the seats
// in turn, so bullets are always in flight.
class PilotoTiradores : public Piloto {
public:
    void Jugar() override {
        for (int k = 0; k < 6; ++k) {
            const int fase = (frame_ + 7 * k) % 40;
            if (fase == 0) EntradaAsientos::Pulsar(k);
            else if (fase == 1) EntradaAsientos::Soltar(k);
        }
        ++frame_;
    }

private:
    int frame_ = 0;
};

// Every seat's button tapped together every tenth frame: the tap race lasts past its timed frames, and
// the coin grab's hands stay mostly blocked.
class PilotoToques : public Piloto {
public:
    void Jugar() override {
        const int fase = frame_++ % 10;
        for (int k = 0; k < 6; ++k) {
            if (fase == 0) EntradaAsientos::Pulsar(k);
            else if (fase == 1) EntradaAsientos::Soltar(k);
        }
    }

private:
    int frame_ = 0;
};

// Every crossbow's button held for two thirds of a second and let go, the seats out of step, so
// arrows are always charging and in flight.
class PilotoCargas : public Piloto {
public:
    void Jugar() override {
        for (int k = 0; k < 6; ++k) {
            const int fase = (frame_ + 11 * k) % 60;
            if (fase == 0) EntradaAsientos::Pulsar(k);
            else if (fase == 40) EntradaAsientos::Soltar(k);
        }
        ++frame_;
    }

private:
    int frame_ = 0;
};

inline std::unique_ptr<Piloto> PilotoDisparos() { return std::make_unique<PilotoTiradores>(); }
inline std::unique_ptr<Piloto> PilotoBallestas() { return std::make_unique<PilotoCargas>(); }
inline std::unique_ptr<Piloto> PilotoTocarTodos() { return std::make_unique<PilotoToques>(); }

}  // namespace bench_support
