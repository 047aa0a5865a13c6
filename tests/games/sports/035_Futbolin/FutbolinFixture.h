#pragma once
// The table football for tests: its scene, its rods and ball, and a pilot that plays player 0's rods
// with the one button as a careful player would, keeping the figure nearest the ball level with it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/state/VariablesGlobales.h"
#include "games/sports/035_Futbolin/BuildG035Scene.h"
#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "games/sports/035_Futbolin/Mando.h"
#include "games/sports/035_Futbolin/PlayerFutbolin.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N035_Futbolin {

class FutbolinFixture : public testing_support::EscenaJuegoFixture<G035_Futbolin> {
protected:
    FutbolinFixture() : EscenaJuegoFixture("G035_Futbolin", BuildG035Scene) {}
    G035_Futbolin& Juego() override { return *G035_Futbolin::instance; }

    // A Device match of these humans and bots.
    VariablesGlobales& Mesa(int humanos, int bots = 0) {
        VariablesGlobales& globales = ArrancarDevice(humanos);
        globales.numeroBots = bots;
        return globales;
    }
    Mando& Rod(int k) { return *Juego().mandosGO->transform().GetChild(k)->gameObject().GetComponent<Mando>(); }
    engine::Rigidbody2D& Balon() { return *Juego().pelotaGO->GetComponent<engine::Rigidbody2D>(); }
    engine::Vector3 PosBalon() { return Juego().pelotaGO->transform().position(); }
    void PonerBalon(engine::Vector2 donde, engine::Vector2 velocidad = {0, 0}) {
        Balon().SetPosition(donde);
        Balon().SetVelocity(velocidad);
    }

    // One frame of the pilot for player 0: on his nearest rod behind the ball, the figure nearest it
    // goes to where a touch sends the ball at the middle of the visitors' goal.
    void Pilotar() {
        PlayerFutbolin* yo = Juego().Player(0);
        if (!yo) return;
        const engine::Vector3 balon = PosBalon();
        float mejorX = -std::numeric_limits<float>::infinity();
        int mando = -1;
        for (int numero : yo->mandosPlayer) {
            const float x = G035_Futbolin::XMando(numero);
            if (x < balon.x && x > mejorX) {
                mejorX = x;
                mando = numero;
            }
        }
        if (mando < 0) return;
        const float pendiente = -balon.y / std::max(5.5f - balon.x, 0.5f);
        const float objetivo = balon.y - pendiente * std::min(balon.x - mejorX, 0.4f);
        float mejor = std::numeric_limits<float>::infinity();
        float y = 0;
        for (engine::Transform* figura : Rod(mando).futbolistasGO->transform().children()) {
            const float d = std::fabs(figura->position().y - objetivo);
            if (d < mejor) {
                mejor = d;
                y = figura->position().y;
            }
        }
        const float falta = objetivo - y;
        const int quiero = falta > 0 ? 1 : -1;
        // Level with the ball: let go. Otherwise hold the right way; held the wrong way, a release
        // turns the rods round for the next press.
        const bool soltar = std::fabs(falta) < 0.08f || (pulsado_ && yo->sentido != quiero);
        if (soltar && pulsado_) Soltar(0);
        else if (!soltar && !pulsado_) Pulsar(0);
        pulsado_ = !soltar;
    }
    bool pulsado_ = false;
};

}  // namespace N035_Futbolin
