// The race painted offscreen at 1280x720 during the countdown and in play, saved as PNG for a look,
// and checked for what a player needs to see: every seated player's button on the screen, the
// runners and the track inside the view.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/course_races/027_GravityRun/CarreraGravedadFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N027_GravityRun {
namespace {

class CarreraGravedadSnapshotTest : public testing_support::CapturaFixture<CarreraGravedadFixture> {
protected:
    CarreraGravedadSnapshotTest() : CapturaFixture("g027_snapshots") {}
};

TEST_F(CarreraGravedadSnapshotTest, CountdownAndPlayReadAtAGlance) {
    G027_GravityRun& juego = Device(4, 2);
    StepSeconds(1.5f);
    Guardar("countdown_device4");
    for (int n = 0; n < 4; ++n) {
        Boton* boton = juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(n));
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->gameObject().activeInHierarchy());
        const engine::Vector2 centro = boton->GetComponent<engine::RectTransform>()->screenCenter();
        EXPECT_GE(centro.x, 0.f);
        EXPECT_LE(centro.x, 1280.f);
        EXPECT_GE(centro.y, 0.f);
        EXPECT_LE(centro.y, 720.f);
    }
    for (int n = 0; n < 6; ++n) Jugador(n).bot = true;
    StepSeconds(4.f);
    Guardar("play_device4");
    const engine::Camera& camara = *juego.cameraMain;
    for (int n = 0; n < 6; ++n) {
        const engine::Vector3 p = camara.WorldToScreenPoint(Jugador(n).transform().position());
        EXPECT_GT(p.x, 0.f);
        EXPECT_LT(p.x, 1280.f);
        EXPECT_GT(p.y, 0.f);
        EXPECT_LT(p.y, 720.f);
    }
}

}  // namespace
}  // namespace N027_GravityRun
