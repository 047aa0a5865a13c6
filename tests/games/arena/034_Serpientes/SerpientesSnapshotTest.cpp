// The snake arena painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for
// what a player needs: the whole arena on the screen and clear of every stick, the scoreboards' tabs,
// the clocks, the Single counter and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/034_Serpientes/SerpientesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N034_Serpientes {
namespace {

class SerpientesSnapshotTest : public testing_support::CapturaFixture<SerpientesFixture> {
protected:
    SerpientesSnapshotTest() : CapturaFixture("g034_snapshots") {}

    // Every point of the arena's rim, and a grid inside it, on the screen and outside every control.
    void ArenaLibre(const std::vector<engine::UiRect>& controles) {
        const G034_Serpientes& juego = Juego();
        const engine::Camera& camara = *engine::Camera::main();
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const float x = juego.bordeIzquierdo + (juego.bordeDerecho - juego.bordeIzquierdo) * float(i) / 10;
                const float y = juego.bordeInferior + (juego.bordeSuperior - juego.bordeInferior) * float(j) / 10;
                const engine::Vector3 p = camara.WorldToScreenPoint({x, y, 0});
                EXPECT_GT(p.x, 0.f);
                EXPECT_LT(p.x, float(kAncho));
                EXPECT_GT(p.y, 0.f);
                EXPECT_LT(p.y, float(kAlto));
                for (const engine::UiRect& r : controles) EXPECT_FALSE(r.Contains({p.x, p.y})) << x << "," << y;
            }
    }
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        for (int asiento = 0; asiento < 6; ++asiento) {
            engine::GameObject* mando = &Juego().controlJoystick->JoystickDeAsiento(asiento)->gameObject();
            if (mando->activeInHierarchy()) controles.push_back(Rect(mando));
        }
        for (const auto& texto : Juego().textosCuentaAtras)
            if (texto->transform().parent()->gameObject().activeInHierarchy()) controles.push_back(Rect(&texto->transform().parent()->gameObject()));
        return controles;
    }
};

TEST_F(SerpientesSnapshotTest, SixPeopleSeeTheWholeArenaClearOfTheirSticks) {
    ArrancarDevice(6);
    for (int n = 0; n < 6; ++n) VariablesGlobales::instance->EntregarAsientoAlBot(n);
    Abrir();
    StepSeconds(3);
    Guardar("play_device6");
    ArenaLibre(Controles());
}

TEST_F(SerpientesSnapshotTest, SingleShowsTheRingsAgainstTheTargetAboveTheArena) {
    Single(1);
    for (int frame = 0; frame < 600; ++frame) {
        Pilotar();
        StepFrames(1);
    }
    ASSERT_TRUE(Juego().jugando);
    Guardar("play_single1");
    std::vector<engine::UiRect> controles = Controles();
    controles.push_back(Rect(Juego().panelSingle.Get()));
    ArenaLibre(controles);
}

}  // namespace
}  // namespace N034_Serpientes
