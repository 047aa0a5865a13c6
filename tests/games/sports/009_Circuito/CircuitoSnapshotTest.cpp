// The circuit painted offscreen at 1280x720 with six cars under way, saved as PNG for a look, and
// checked for what a player needs to see: the whole track clear of every stick and the pause button.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/sports/009_Circuito/CircuitoFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N009_Circuito {
namespace {

class CircuitoSnapshotTest : public testing_support::CapturaFixture<CircuitoFixture> {
protected:
    CircuitoSnapshotTest() : CapturaFixture("g009_snapshots") {}
};

TEST_F(CircuitoSnapshotTest, SixCarsUnderWayReadAtAGlance) {
    G009_Circuito& juego = Carrera(6);
    for (int k = 0; k < 150; ++k) {
        Pilotar();
        StepFrames(1);
    }
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (engine::Transform* asiento : juego.controlJoystick->transform().children())
        if (asiento->gameObject().activeSelf()) controles.push_back(Rect(&asiento->gameObject()));
    ASSERT_EQ(controles.size(), 7u);
    const engine::Camera& camara = *juego.cameraMain;
    // Points round the outer edge of the track, and every car.
    for (int k = 0; k < 24; ++k) {
        const float t = float(k) * 15.f * 0.0174533f;
        EnPantallaYLibre(camara, {5.1f * std::cos(t), 3.9f * std::sin(t), 0}, 0.f, controles);
    }
    for (int i = 0; i < 6; ++i) EnPantallaYLibre(camara, juego.Jugador(i)->transform().position(), 0.2f, controles);
}

}  // namespace
}  // namespace N009_Circuito
