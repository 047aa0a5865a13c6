// The race painted offscreen at 1280x720 mid-race, saved as PNG for a look, and checked for what a
// player needs to see: every racer inside the view and clear of the pause button, and both time
// displays clear of the sticks and the pause button.
#include <gtest/gtest.h>

#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "tests/games/section_runners/003_CarreraObstaculos/CarreraObstaculosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N003_CarreraObstaculos {
namespace {

class CarreraObstaculosSnapshotTest : public testing_support::CapturaFixture<CarreraObstaculosFixture> {
protected:
    CarreraObstaculosSnapshotTest() : CapturaFixture("g003_snapshots") {}
    static bool Solapan(const engine::UiRect& a, const engine::UiRect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    }
};

TEST_F(CarreraObstaculosSnapshotTest, SixRacersMidRaceReadAtAGlance) {
    G003_CarreraObstaculos& juego = Device(6);
    for (int k = 0; k < 6; ++k) Empujar(k, {1, k % 2 ? 0.3f : -0.3f});
    StepSeconds(1.5f);
    ASSERT_TRUE(juego.jugando);
    Guardar("device_6");

    const engine::UiRect pausa = Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"));
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(juego.EnJuego(size_t(k)));
        const engine::Vector3 p = Camara().WorldToScreenPoint(Posicion(k));
        EXPECT_GT(p.x, 0.f);
        EXPECT_LT(p.x, 1280.f);
        EXPECT_GT(p.y, 0.f);
        EXPECT_LT(p.y, 720.f);
        EXPECT_FALSE(pausa.Contains({p.x, p.y}));
    }
    for (engine::Text* segundero : {juego.textosCuentaAtras[0].Get(), juego.textosCuentaAtras[1].Get()}) {
        const engine::UiRect tablero = Rect(segundero->transform().parent() ? &segundero->transform().parent()->gameObject() : nullptr);
        EXPECT_FALSE(Solapan(tablero, pausa));
        for (int k = 0; k < 6; ++k) EXPECT_FALSE(Solapan(tablero, Rect(&juego.controlJoystick->JoystickDeJugador(k)->gameObject()))) << k;
    }
}

}  // namespace
}  // namespace N003_CarreraObstaculos
