#pragma once
// The crossbows for tests: crossbows, arrows and the target, an arrow shot by hand, and a pilot for
// player 0 that charges a full bar and lets go on the frame whose shot its forecast sees reach the
// target past the obstacles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/BarraFuerza.h"
#include "games/common/PoolFlechas.h"
#include "games/sports/029_Blancos/BuildG029Scene.h"
#include "games/sports/029_Blancos/Flecha.h"
#include "games/sports/029_Blancos/G029_Blancos.h"
#include "games/sports/029_Blancos/PlayerBallesta.h"
#include "platform/core/BezierPath.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"
#include "tests/games/support/FlechaAMano.h"

namespace N029_Blancos {

class BlancosFixture : public testing_support::EscenaJuegoFixture<G029_Blancos> {
protected:
    BlancosFixture() : EscenaJuegoFixture("G029_Blancos", BuildG029Scene) {}
    G029_Blancos& Juego() override { return *G029_Blancos::instance; }

    PlayerBallesta& Ballesta(int n) { return *Juego().Ballesta(n); }
    static std::vector<Flecha*> Volando() {
        std::vector<Flecha*> volando;
        for (Flecha* f : engine::Engine::FindObjectsOfType<Flecha>())
            if (f->volando()) volando.push_back(f);
        return volando;
    }
    // An arrow of a shooter launched by hand from a point along a direction at a speed.
    Flecha& Tiro(int dueno, engine::Vector2 desde, engine::Vector2 dir, float fuerza) {
        return testing_support::FlechaAMano<Flecha>(dueno, false, desde, dir, fuerza);
    }

    // The pilot, one frame: true when it let go this frame.
    bool Pilotar() {
        PlayerBallesta& yo = Ballesta(0);
        if (!pulsando_) {
            Pulsar(0);
            pulsando_ = true;
            return false;
        }
        if (yo.estadoArquero != EstadoArquero::disparando || yo.barraFuerzaScript->Mostrada() < 0.9f) return false;
        if (!Acierta(kRetraso)) return false;
        Soltar(0);
        pulsando_ = false;
        return true;
    }

    // Frames from a release to the shot it makes.
    static constexpr int kRetraso = 1;

    // Whether a full-power shot made `frames` frames from now reaches the target.
    bool Acierta(int frames) {
        G029_Blancos& juego = Juego();
        PlayerBallesta& yo = Ballesta(0);
        const float dt = 1.f / 60.f;
        // The bow and the crossbow as they will stand then.
        float angulo = yo.AnguloArco();
        int sentido = yo.sentidoRotacion;
        for (int k = 0; k < frames; ++k) {
            angulo = engine::Mathf::Repeat(angulo + yo.velocidadRotacion * dt * float(sentido), 360);
            if (sentido < 0 && angulo > 180 && angulo < 270) angulo = 270, sentido = 1;
            else if (sentido > 0 && angulo > 90 && angulo < 180) angulo = 90, sentido = -1;
        }
        engine::Vector3 base = yo.transform().position();
        if (juego.moviendoseJugadores) base = yo.ruta->GetPointAtDistance(yo.dstTravelled + yo.speed * dt * float(frames));
        const engine::Vector2 dir = engine::Vec2::FromAngle(angulo);
        engine::Vector2 p = engine::Vector2(base.x, base.y) + dir * 0.2f;
        engine::Vector2 v = dir * (0.9f * 17.f);
        const float signo = p.y > 0 ? -1.f : 1.f;
        const engine::Vector2 g = engine::Physics2D::gravity * (0.6f * signo);
        const float radio = 0.5f * juego.dianaGO->transform().localScale().x;
        const float paso = engine::Time::fixedDeltaTime();
        for (float t = 0; t < 3.f; t += paso) {
            v += g * paso;
            p += v * paso;
            const float cuando = t + dt * float(frames);
            engine::Vector3 diana = juego.dianaGO->transform().position();
            if (juego.moviendoseDiana)
                diana = juego.rutaDiana->GetPointAtDistance(juego.dstTravelledDiana + juego.speedDiana * cuando);
            if (engine::Vec2::Distance(p, {diana.x, diana.y}) < radio * 0.7f + 0.1f) return true;
            for (int k = 0; k < 3; ++k) {
                engine::Transform* o = juego.obstaculosGO->transform().GetChild(k);
                if (!o->gameObject().activeSelf()) continue;
                const engine::Vector3 c = o->position();
                if (std::fabs(p.x - c.x) < 0.3f && std::fabs(p.y - c.y) < 0.75f) return false;
            }
            if (p.x > diana.x + 1 || std::fabs(p.y) > 8) return false;
        }
        return false;
    }

private:
    bool pulsando_ = false;
};

}  // namespace N029_Blancos
