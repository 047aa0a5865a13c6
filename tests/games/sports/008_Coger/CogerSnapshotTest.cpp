// The table painted offscreen at 1280x720 with six hands and an object shown, saved as PNG for a
// look, and checked for what a player needs to see: every hand and the object clear of the buttons.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "games/sports/008_Coger/BuildG008Scene.h"
#include "games/sports/008_Coger/G008_Coger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N008_Coger {
namespace {

class CogerFixture : public testing_support::EscenaJuegoFixture<G008_Coger> {
protected:
    CogerFixture() : EscenaJuegoFixture("G008_Coger", BuildG008Scene) {}
    G008_Coger& Juego() override { return *G008_Coger::instance; }
};

class CogerSnapshotTest : public testing_support::CapturaFixture<CogerFixture> {
protected:
    CogerSnapshotTest() : CapturaFixture("g008_snapshots") {}
};

TEST_F(CogerSnapshotTest, SixHandsAndAnObjectReadAtAGlance) {
    G008_Coger& juego = Device(6);
    ASSERT_TRUE(CorrerHasta([&] { return juego.estadoObjeto == EstadosObjeto::mostrado; }, 4));
    // One grabbing, one blocked.
    Pulsar(2);
    StepFrames(3);
    Soltar(2);
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    for (int n = 0; n < 6; ++n) EnPantallaYLibre(camara, juego.Jugador(n)->transform().position(), 0.5f, controles);
    EnPantallaYLibre(camara, {0, 0, 0}, 0.7f, controles);
}

}  // namespace
}  // namespace N008_Coger
