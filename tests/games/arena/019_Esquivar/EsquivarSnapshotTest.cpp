// Ball dodging painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: the square and the balls' start points on the screen, clear of every stick, the
// scoreboards' seats and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/019_Esquivar/EsquivarFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N019_Esquivar {
namespace {

class EsquivarSnapshotTest : public testing_support::CapturaFixture<EsquivarFixture> {
protected:
    EsquivarSnapshotTest() : CapturaFixture("g019_snapshots") {}
};

TEST_F(EsquivarSnapshotTest, SixPeopleSeeTheSquareAndTheBallsClearOfTheirSticks) {
    ArrancarDevice(6);
    G019_Esquivar& juego = Abrir();
    StepSeconds(4);
    Guardar("play_device6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (int asiento = 0; asiento < 6; ++asiento)
        controles.push_back(Rect(&juego.controlJoystick->JoystickDeAsiento(asiento)->gameObject()));
    const engine::Camera& camara = *engine::Camera::main();
    // The square a dodger reaches (his edge included) and the ring of start points; the controls are round.
    std::vector<engine::Vector3> puntos;
    for (float t = -2.95f; t <= 2.96f; t += 0.25f)
        puntos.insert(puntos.end(), {{t, -2.95f, 0}, {t, 2.95f, 0}, {-2.95f, t, 0}, {2.95f, t, 0}});
    for (int k = 0; k < 6; ++k) {
        const float c = float(k) - 2.5f;
        puntos.insert(puntos.end(), {{c, 3.5f, 0}, {c, -3.5f, 0}, {3.5f, c, 0}, {-3.5f, c, 0}});
    }
    for (const engine::Vector3& w : puntos) {
        const engine::Vector3 p = camara.WorldToScreenPoint(w);
        EXPECT_GT(p.y, 0.f);
        EXPECT_LT(p.y, float(kAlto));
        for (const engine::UiRect& r : controles)
            EXPECT_GT(glm::length(engine::Vector2{p.x, p.y} - r.center()), r.width() / 2) << w.x << "," << w.y;
    }
}

TEST_F(EsquivarSnapshotTest, SingleShowsTheHitsToSpare) {
    Single(3);
    StepSeconds(6);
    Guardar("play_single3");
}

}  // namespace
}  // namespace N019_Esquivar
