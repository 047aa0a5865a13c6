// The round field painted offscreen at 1280x720 mid-match with six players, saved as PNG for a look,
// and checked for what a player needs to see: every goal, every kick-off spot and the field's edge
// clear of every button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/sports/006_Futbol/FutbolFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N006_Futbol {
namespace {

class FutbolSnapshotTest : public testing_support::CapturaFixture<FutbolFixture> {
protected:
    FutbolSnapshotTest() : CapturaFixture("g006_snapshots") {}
};

TEST_F(FutbolSnapshotTest, SixPlayersMidMatchReadAtAGlance) {
    G006_Futbol& juego = Partido(6, 0);
    StepFrames(300);
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const engine::Vector2 g = PosPorteria(k);
        EnPantallaYLibre(camara, {g.x, g.y, 0}, 0.9f, controles);
        EnPantallaYLibre(camara, {g.x * 0.73f, g.y * 0.73f, 0}, 0.3f, controles);
    }
    EnPantallaYLibre(camara, {0, 0, 0}, 4.4f, controles);
}

}  // namespace
}  // namespace N006_Futbol
