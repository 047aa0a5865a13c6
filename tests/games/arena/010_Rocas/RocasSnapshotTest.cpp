// The rock arena painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: the whole arena on the screen and clear of every stick and the pause button.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/010_Rocas/RocasFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N010_Rocas {
namespace {

class RocasSnapshotTest : public testing_support::CapturaFixture<RocasFixture> {
protected:
    RocasSnapshotTest() : CapturaFixture("g010_snapshots") {}
};

TEST_F(RocasSnapshotTest, SixPeopleSeeTheWholeArenaClearOfTheirSticks) {
    ArrancarDevice(6);
    G010_Rocas& juego = Abrir();
    StepSeconds(3.5f);
    Guardar("play_device6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (int asiento = 0; asiento < 6; ++asiento)
        controles.push_back(Rect(&juego.controlJoystick->JoystickDeAsiento(asiento)->gameObject()));
    const engine::Camera& camara = *engine::Camera::main();
    // Points of the rim a figure can reach (its edge included), all round; the sticks and the pause
    // button are round.
    for (int k = 0; k < 72; ++k) {
        const float a = float(k) * 5.f * engine::Mathf::Deg2Rad;
        const engine::Vector3 p = camara.WorldToScreenPoint({3.95f * std::cos(a), 3.95f * std::sin(a), 0});
        EXPECT_GT(p.y, 0.f);
        EXPECT_LT(p.y, float(kAlto));
        for (const engine::UiRect& r : controles)
            EXPECT_GT(glm::length(engine::Vector2{p.x, p.y} - r.center()), r.width() / 2) << k;
    }
}

TEST_F(RocasSnapshotTest, SingleAgainstTheBots) {
    Single(5);
    StepSeconds(5);
    Guardar("play_single5");
}

}  // namespace
}  // namespace N010_Rocas
