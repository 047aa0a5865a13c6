// The race painted offscreen at 1280x720 in both modes, saved as PNG for a look, and checked for what
// a player needs to see: the runners still in the race, bots too, inside the view and clear of the pause
// button and of every stick, at several moments of the race.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/course_races/039_FallChicos/CarreraFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N039_FallChicos {
namespace {

class FallChicosSnapshotTest : public testing_support::CapturaFixture<CarreraFixture> {
protected:
    FallChicosSnapshotTest() : CapturaFixture("g039_snapshots") {}

    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles = {Rect(shell::MenuJuegos::Actual()->botonPausaGO.Get())};
        for (engine::Transform* asiento : Juego().controlJoystick->transform().children())
            if (asiento->gameObject().activeInHierarchy()) controles.push_back(Rect(&asiento->gameObject()));
        return controles;
    }
    // Every runner of the first `cuantos` still running: on the screen and under no control.
    void CorredoresVisibles(int cuantos = G039_FallChicos::kJugadoresTotales) {
        const std::vector<engine::UiRect> controles = Controles();
        const engine::Camera& camara = *Juego().cameraMain;
        int vistos = 0;
        for (int k = 0; k < cuantos; ++k) {
            if (!Jugador(k).gameObject().activeSelf() || Juego().arrayMuertos[size_t(k)]) continue;
            SCOPED_TRACE(k);
            EnPantallaYLibre(camara, Jugador(k).transform().position(), 0.f, controles);
            ++vistos;
        }
        EXPECT_GT(vistos, 0);
    }
};

TEST_F(FallChicosSnapshotTest, SixPeopleSeeTheirRunnersClearOfTheSticks) {
    Device(6);
    PilotoAutomatico(6);
    for (int momento = 0; momento < 4; ++momento) {
        StepSeconds(3.f);
        ASSERT_TRUE(Juego().jugando);
        SCOPED_TRACE(momento);
        CorredoresVisibles();
    }
    Guardar("device_6");
}

TEST_F(FallChicosSnapshotTest, SingleRunnerAndBotsReadAtAGlance) {
    Single(3);
    PilotoAutomatico(1);
    StepSeconds(6.f);
    Guardar("single_level3");
    ASSERT_TRUE(Juego().jugando);
    CorredoresVisibles();
}

}  // namespace
}  // namespace N039_FallChicos
