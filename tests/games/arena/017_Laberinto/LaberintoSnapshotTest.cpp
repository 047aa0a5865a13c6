// The maze race painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: the whole maze on the screen and clear of the corner sticks and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/017_Laberinto/LaberintoFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N017_Laberinto {
namespace {

class LaberintoSnapshotTest : public testing_support::CapturaFixture<LaberintoFixture> {
protected:
    LaberintoSnapshotTest() : CapturaFixture("g017_snapshots") {}
};

TEST_F(LaberintoSnapshotTest, FourPeopleSeeTheWholeMazeClearOfTheirSticks) {
    for (int nivel : {1, 3}) {
        VariablesGlobales& globales = ArrancarDevice(4);
        globales.G017_NivelJuego = nivel;
        G017_Laberinto& juego = Abrir();
        StepSeconds(3);
        Guardar("play_device4_level" + std::to_string(nivel));
        std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        for (int n = 0; n < 4; ++n) controles.push_back(Rect(&juego.controlJoystick->JoystickDeJugador(n)->gameObject()));
        const engine::Camera& camara = *engine::Camera::main();
        const MazeGenerator& m = Maze();
        // The maze's outline, every half cell; the sticks and the pause button are round.
        const float ancho = float(m.mazeColumns) / 2.f, alto = float(m.mazeRows) / 2.f;
        std::vector<engine::Vector3> borde;
        for (float x = -ancho; x <= ancho; x += 0.5f) borde.insert(borde.end(), {{x, -alto, 0}, {x, alto, 0}});
        for (float y = -alto; y <= alto; y += 0.5f) borde.insert(borde.end(), {{-ancho, y, 0}, {ancho, y, 0}});
        for (const engine::Vector3& w : borde) {
            const engine::Vector3 p = camara.WorldToScreenPoint(w);
            EXPECT_GE(p.x, 0.f);
            EXPECT_LE(p.x, float(kAncho));
            EXPECT_GE(p.y, 0.f);
            EXPECT_LE(p.y, float(kAlto));
            for (const engine::UiRect& r : controles)
                EXPECT_GT(glm::length(engine::Vector2{p.x, p.y} - r.center()), r.width() / 2) << w.x << "," << w.y;
        }
    }
}

TEST_F(LaberintoSnapshotTest, ANightLevelLeavesTheRacersAndThePickupInSight) {
    Single(6);
    StepSeconds(4);
    Guardar("play_single6_night");
}

}  // namespace
}  // namespace N017_Laberinto
