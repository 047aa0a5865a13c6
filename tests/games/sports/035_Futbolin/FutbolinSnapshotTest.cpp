// The table painted offscreen at 1280x720 mid-match with six players, saved as PNG for a look, and
// checked for what a player needs to see: every figure, the ball and the goals clear of every button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/sports/035_Futbolin/FutbolinFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N035_Futbolin {
namespace {

class FutbolinSnapshotTest : public testing_support::CapturaFixture<FutbolinFixture> {
protected:
    FutbolinSnapshotTest() : CapturaFixture("g035_snapshots") {}
};

TEST_F(FutbolinSnapshotTest, SixPlayersMidMatchReadAtAGlance) {
    G035_Futbolin& juego = Device(6);
    StepFrames(240);
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    // Every figure at both ends of its travel, and the goal mouths.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const float x = G035_Futbolin::XMando(k);
        EnPantallaYLibre(camara, {x, 0, 0}, 3.1f, controles);
    }
    EnPantallaYLibre(camara, {-6.2f, 0, 0}, 1.f, controles);
    EnPantallaYLibre(camara, {6.2f, 0, 0}, 1.f, controles);
}

}  // namespace
}  // namespace N035_Futbolin
