// The crossbows painted offscreen at 1280x720 for a look: both routes, whole, on the screen and
// clear of the seat buttons, the scoreboards, the clocks, the Single counter and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/029_Blancos/BlancosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N029_Blancos {
namespace {

// Checks that the crossbows' route and the target's route stay on the screen and clear of the
// controls in both modes, and saves one picture of a Device game and one of a Single game.
// Controles reads the rectangles of the controls that are showing, and RutaLibre walks a route and
// tests each sampled point against them. The scene must be open before either is called, because
// both read it through Juego().
class BlancosSnapshotTest : public testing_support::CapturaFixture<BlancosFixture> {
protected:
    BlancosSnapshotTest() : CapturaFixture("g029_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        for (engine::Transform* asiento : Juego().controlBotones->transform().children())
            if (asiento->gameObject().activeSelf()) controles.push_back(Rect(&asiento->gameObject()));
        // activeInHierarchy also covers a hidden parent, so in Single, where marcadores is off, no
        // board is added.
        for (engine::Transform* tablero : Juego().marcadores->transform().children())
            if (tablero->gameObject().activeInHierarchy()) controles.push_back(Rect(&tablero->gameObject()));
        for (const auto& texto : Juego().textosCuentaAtras)
            if (texto->transform().parent()->gameObject().activeInHierarchy())
                controles.push_back(Rect(&texto->transform().parent()->gameObject()));
        if (Juego().panelSingle->activeInHierarchy()) controles.push_back(Rect(Juego().panelSingle.Get()));
        return controles;
    }
    // Every point of a route, with the height of what rides it.
    void RutaLibre(const engine::BezierPath& ruta, float alto) {
        // Samples sit at 0/24 to 23/24 of the length, and the controls are read afresh for each
        // one.
        for (int k = 0; k < 24; ++k)
            EnPantallaYLibre(*Juego().Camara(), ruta.GetPointAtDistance(ruta.length() * float(k) / 24.f), alto, Controles());
    }
};

TEST_F(BlancosSnapshotTest, BothRoutesOnScreenAndClearOfTheControls) {
    for (bool single : {false, true}) {
        SCOPED_TRACE(single);
        // Device(6) fills the screen with seats, while Single(1) brings its own counter and clock.
        G029_Blancos& juego = single ? Single(1) : Device(6);
        StepFrames(2);
        RutaLibre(*juego.rutaBallestas, 0.35f);
        RutaLibre(*juego.rutaDiana, 0.55f);
    }
}

TEST_F(BlancosSnapshotTest, DeviceFourPlayersShootingInProgress) {
    G029_Blancos& juego = Device(4);
    for (int n = 0; n < 4; ++n) Pulsar(n);
    // At 1.5 a second the bar passes its 0.9 limit after about 0.6 s, so 0.7 s gives full shots.
    StepSeconds(0.7f);
    Soltar(0);
    Soltar(2);
    // Players 0 and 2 have shot and wait for their next arrow, 0.8 s away, while 1 and 3 still
    // hold a full bar.
    StepSeconds(0.35f);
    Guardar("device_4");
    EXPECT_TRUE(juego.jugando);
}

TEST_F(BlancosSnapshotTest, SingleLastLevelInProgress) {
    G029_Blancos& juego = Single(40);
    StepSeconds(1);
    juego.Diana(0);
    StepSeconds(0.5f);
    Guardar("single_40");
    EXPECT_EQ(juego.textMarcadorSingle->text, "1 / 42");
}

}  // namespace
}  // namespace N029_Blancos
