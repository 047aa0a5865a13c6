// Pool push-out painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what
// a player needs: the pool and a ring drifting out of it on the screen and clear of every stick and
// the pause button.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/002_Flotadores/FlotadoresFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N002_Flotadores {
namespace {

class FlotadoresSnapshotTest : public testing_support::CapturaFixture<FlotadoresFixture> {
protected:
    FlotadoresSnapshotTest() : CapturaFixture("g002_snapshots") {}
};

TEST_F(FlotadoresSnapshotTest, SixPeopleSeeThePoolAndItsEdgeClearOfTheirSticks) {
    G002_Flotadores& juego = Device(6);
    for (int frame = 0; frame < 150; ++frame) {
        Pilotar();
        StepFrames(1);
    }
    Guardar("play_device6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (int asiento = 0; asiento < 6; ++asiento)
        controles.push_back(Rect(&juego.controlJoystick->JoystickDeAsiento(asiento)->gameObject()));
    const engine::Camera& camara = *engine::Camera::main();
    // A ring's outer edge when its marker has just left the water: 3.4 + 0.25 + 0.5 from the centre.
    for (int k = 0; k < 48; ++k) {
        const float a = float(k) * 2 * 3.14159f / 48;
        const engine::Vector3 p = camara.WorldToScreenPoint({4.15f * std::cos(a), 4.15f * std::sin(a), 0});
        EXPECT_GT(p.y, 0.f);
        EXPECT_LT(p.y, float(kAlto));
        for (const engine::UiRect& r : controles)
            EXPECT_GT(glm::length(engine::Vector2{p.x, p.y} - r.center()), r.width() / 2) << a;
    }
}

}  // namespace
}  // namespace N002_Flotadores
