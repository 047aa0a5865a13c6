#pragma once
// The highway race for tests: the global state from the first scene, the race's scene in a mode, a
// menu that records the end entries, and helpers to tap, press, place vehicles and read the lanes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/course_races/011_Autopista/Banda.h"
#include "games/course_races/011_Autopista/BuildG011Scene.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "games/course_races/011_Autopista/G011_Single.h"
#include "games/course_races/011_Autopista/JugadorAutopista.h"
#include "games/course_races/011_Autopista/Transporte.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N011_Autopista {

class AutopistaFixture : public testing_support::EscenaJuegoFixture<G011_Autopista> {
protected:
    AutopistaFixture() : EscenaJuegoFixture("G011_Autopista", BuildG011Scene) {}

    void SetUp() override {
        EscenaJuegoFixture::SetUp();
        engine::InputSystem::Install();
        engine::UiSystem::Install();
    }

    G011_Autopista& Single(int bots, int nivel = 1) { return Abrir(TipoJugar::single, 1, bots, nivel); }
    G011_Autopista& Device(int humanos, int bots) { return Abrir(TipoJugar::device, humanos, bots); }
    G011_Autopista& Juego() override { return *G011_Autopista::instance; }

    // The live player with this number, or null.
    JugadorAutopista* Jugador(int numPlayer) {
        for (JugadorAutopista* j : engine::Engine::FindObjectsOfType<JugadorAutopista>(true))
            if (j->numPlayer == numPlayer && !j->gameObject().isPendingDestroy()) return j;
        return nullptr;
    }
    float X(int numPlayer) { return Jugador(numPlayer)->transform().position().x; }

    // No lane makes vehicles from now on; the template is kept for the test's own.
    void SinTrafico() {
        plantillaVehiculo = Juego().plantillaTransporte;
        Juego().plantillaTransporte = nullptr;
        for (engine::Transform* v : Juego().transportesGO->transform().children()) engine::Destroy(&v->gameObject());
    }
    // A vehicle standing at a point (speed 0 unless given); sentido -1 drives up, +1 down.
    Transporte& Vehiculo(engine::Vector2 donde, int sentido, int indiceCoche = 0, float velocidad = 0) {
        engine::GameObject* go = engine::Instantiate(*plantillaVehiculo, {donde.x, donde.y, 0},
                                                     engine::Quaternion(1, 0, 0, 0), &Juego().transportesGO->transform());
        Transporte* t = go->GetComponent<Transporte>();
        t->indiceCoche = indiceCoche;
        t->sentido = sentido;
        t->velocidad = velocidad;
        return *t;
    }

    // A tap at a screen point (pixels): down for one frame, up the next.
    void Tocar(engine::Vector2 en = {900, 200}) {
        engine::Input::FingerDown(0, en);
        StepFrames(1);
        engine::Input::FingerUp(0, en);
        StepFrames(1);
    }

    // The lanes by x, right to left, as (x, type).
    std::vector<std::pair<int, int>> Bandas() {
        std::vector<std::pair<int, int>> bandas;
        for (engine::Transform* t : Juego().bandasGO->transform().children()) {
            if (t->gameObject().isPendingDestroy()) continue;
            bandas.push_back({int(std::lround(t->position().x)), t->gameObject().GetComponent<Banda>()->tipoBanda});
        }
        std::sort(bandas.begin(), bandas.end(), [](auto a, auto b) { return a.first > b.first; });
        return bandas;
    }

    engine::TemplateRef plantillaVehiculo;
};

}  // namespace N011_Autopista
