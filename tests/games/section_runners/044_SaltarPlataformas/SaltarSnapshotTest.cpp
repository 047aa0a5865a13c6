// The climber painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: every seated player's button on the screen, the climbers and the goal inside the view.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/section_runners/044_SaltarPlataformas/SaltarFixture.h"

namespace N044_SaltarPlataformas {
namespace {

class SaltarSnapshotTest : public testing_support::CapturaFixture<SaltarFixture> {
protected:
    SaltarSnapshotTest() : CapturaFixture("g044_snapshots") {}
};

TEST_F(SaltarSnapshotTest, AClimbInProgressReadsAtAGlance) {
    G044_SaltarPlataformas& juego = Device(6);
    // Three players have climbed a few rows.
    for (int n = 0; n < 3; ++n) Poner(n, {std::floor(juego.bordeDerecho) - 4.f - 1.2f * float(n), -2.f + 2.f * float(n)});
    StepSeconds(3.5f);
    Guardar("climb_device6");
    const engine::Camera& camara = *juego.Camara();
    for (int n = 0; n < 6; ++n) {
        Boton* boton = juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(n));
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->gameObject().activeInHierarchy());
        const engine::Vector2 centro = boton->GetComponent<engine::RectTransform>()->screenCenter();
        EXPECT_GT(centro.x, 0.f);
        EXPECT_LT(centro.x, 1280.f);
        const engine::Vector3 p = camara.WorldToScreenPoint(Jugador(n).transform().position());
        EXPECT_GT(p.x, 0.f) << n;
        EXPECT_LT(p.x, 1280.f) << n;
    }
    const engine::Vector3 meta = camara.WorldToScreenPoint(juego.metaGO->transform().position());
    EXPECT_GT(meta.x, 0.f);
    EXPECT_LT(meta.x, 1280.f);
}

}  // namespace
}  // namespace N044_SaltarPlataformas
