// The ring painted offscreen at 1280x720 mid-match with six players, saved as PNG for a look, and
// checked for what a player needs to see: every goal, paddle and the ball clear of every button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/sports/007_Pong/PongFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N007_Pong {
namespace {

class PongSnapshotTest : public testing_support::CapturaFixture<PongFixture> {
protected:
    PongSnapshotTest() : CapturaFixture("g007_snapshots") {}
};

TEST_F(PongSnapshotTest, SixPlayersMidMatchReadAtAGlance) {
    G007_Pong& juego = Partida(6);
    StepFrames(300);
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // The goal's ends and the paddle's whole reach.
        const engine::Vector3 porteria = juego.porteriasGO->transform().GetChild(k)->position();
        EnPantallaYLibre(camara, porteria, 1.1f, controles);
        const engine::Vector2 reposo = juego.posicionesJugadores[size_t(k)];
        EnPantallaYLibre(camara, {reposo.x, reposo.y, 0}, 1.f, controles);
    }
    // The whole ring.
    EnPantallaYLibre(camara, {0, 0, 0}, 4.2f, controles);
    EnPantallaYLibre(camara, {-4.2f, 0, 0}, 0.f, controles);
    EnPantallaYLibre(camara, {4.2f, 0, 0}, 0.f, controles);
}

}  // namespace
}  // namespace N007_Pong
