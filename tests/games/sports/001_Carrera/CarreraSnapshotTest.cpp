// The race painted offscreen at 1280x720 with six runners under way, saved as PNG for a look, and
// checked for what a player needs to see: every lane from the start to the line clear of the buttons.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "games/sports/001_Carrera/BuildG001Scene.h"
#include "games/sports/001_Carrera/G001_Carrera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N001_Carrera {
namespace {

class CarreraFixture : public testing_support::EscenaJuegoFixture<G001_Carrera> {
protected:
    CarreraFixture() : EscenaJuegoFixture("G001_Carrera", BuildG001Scene) {}
    G001_Carrera& Juego() override { return *G001_Carrera::instance; }
};

class CarreraSnapshotTest : public testing_support::CapturaFixture<CarreraFixture> {
protected:
    CarreraSnapshotTest() : CapturaFixture("g001_snapshots") {}
};

TEST_F(CarreraSnapshotTest, SixRunnersUnderWayReadAtAGlance) {
    G001_Carrera& juego = Device(6);
    for (int k = 0; k < 60; ++k) {
        for (int n = 0; n < 6; ++n)
            if (k % (n + 1) == 0) Pulsar(n);
        StepFrames(1);
        for (int n = 0; n < 6; ++n) Soltar(n);
        StepFrames(1);
    }
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const float y = juego.Jugador(n)->transform().position().y;
        // The runner's body at the start, and the line.
        EnPantallaYLibre(camara, {juego.bordeDerecho - 0.5f, y, 0}, 0.35f, controles);
        EnPantallaYLibre(camara, {juego.meta, y, 0}, 0.35f, controles);
    }
}

}  // namespace
}  // namespace N001_Carrera
