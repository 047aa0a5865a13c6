#pragma once
// The circuit race for tests: its scene, the cars, and a pilot that pushes every car's stick toward
// the middle of its next checkpoint, as hard as asked.
#include <gtest/gtest.h>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/sports/009_Circuito/BuildG009Scene.h"
#include "games/sports/009_Circuito/Coche.h"
#include "games/sports/009_Circuito/G009_Circuito.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N009_Circuito {

class CircuitoFixture : public testing_support::EscenaJuegoFixture<G009_Circuito> {
protected:
    CircuitoFixture() : EscenaJuegoFixture("G009_Circuito", BuildG009Scene) {}
    G009_Circuito& Juego() override { return *G009_Circuito::instance; }

    G009_Circuito& Carrera(int humanos, int vueltas = 3) {
        VariablesGlobales& globales = ArrancarDevice(humanos);
        globales.numeroBots = 2;
        globales.G009_Vueltas = vueltas;
        return Abrir();
    }
    engine::Vector2 Punto(int k) {
        const engine::Vector3 p = Juego().puntosControlGO->transform().GetChild(k)->position();
        return {p.x, p.y};
    }

    // One frame of the pilot: each car whose stick it holds heads for its next checkpoint; the
    // cars it leaves alone (listed in quietos) stay where they are.
    void Pilotar() {
        G009_Circuito& juego = Juego();
        const int n = juego.NumeroPuntosControl();
        for (int i = 0; i < juego.Total(); ++i) {
            if (i < int(quietos.size()) && quietos[size_t(i)]) continue;
            const int siguiente = juego.inicieCarrera[size_t(i)] ? (juego.pasoActual[size_t(i)] + 1) % n : 0;
            const engine::Vector3 p = juego.Jugador(i)->transform().position();
            // A little past the checkpoint's middle, so the car crosses it whole.
            const engine::Vector2 destino = Punto(siguiente) + (Punto((siguiente + 1) % n) - Punto(siguiente)) * 0.15f;
            EntradaAsientos::Empujar(i, engine::Vec2::Normalized(destino - engine::Vector2{p.x, p.y}) * fuerzaPiloto);
        }
    }
    float fuerzaPiloto = 1;
    std::vector<bool> quietos;
};

}  // namespace N009_Circuito
