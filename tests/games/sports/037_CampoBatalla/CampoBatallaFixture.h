#pragma once
// The battlefield prototype for tests: its scene, each player and his squads, and a tap on a squad's
// button through the screen as a finger gives it.
#include <gtest/gtest.h>

#include "games/sports/037_CampoBatalla/BuildG037Scene.h"
#include "games/sports/037_CampoBatalla/Escuadron.h"
#include "games/sports/037_CampoBatalla/G037_CampoBatalla.h"
#include "games/sports/037_CampoBatalla/PlayerBatalla.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N037_CampoBatalla {

class CampoBatallaFixture : public testing_support::EscenaJuegoFixture<G037_CampoBatalla> {
protected:
    CampoBatallaFixture() : EscenaJuegoFixture("G037_CampoBatalla", BuildG037Scene) {}
    G037_CampoBatalla& Juego() override { return *G037_CampoBatalla::instance; }

    PlayerBatalla& J(int n) { return *Juego().JugadorBatalla(n); }
    Escuadron& E(int n, int k) { return *J(n).ejercito[size_t(k)]; }
    // A finger down and up on the squad's button, a frame each.
    void Tocar(Escuadron& escuadron) {
        const engine::Vector2 centro = escuadron.GetComponent<engine::RectTransform>()->screenCenter();
        engine::Input::FingerDown(0, centro);
        StepFrames(1);
        engine::Input::FingerUp(0, centro);
        StepFrames(1);
    }
};

}  // namespace N037_CampoBatalla
