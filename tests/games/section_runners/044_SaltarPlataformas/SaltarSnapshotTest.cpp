// The climber painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: every seated player's button on the screen, the climbers and the goal inside the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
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
    for (int n = 0; n < 3; ++n) Poner(n, {std::floor(juego.Bordes().derecho) - 4.f - 1.2f * float(n), -2.f + 2.f * float(n)});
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

// The leader is held along the left edge's middle and the players start along the right one's: the
// pause button stays out of the band the platforms slide in, and off every seat button.
TEST_F(SaltarSnapshotTest, ThePauseButtonLiesOutsideTheClimbersBand) {
    for (int jugadores : {1, 6}) {
        SCOPED_TRACE(jugadores);
        G044_SaltarPlataformas& juego = jugadores == 1 ? Single(1) : Device(jugadores);
        StepFrames(2);
        const engine::Camera& camara = *juego.Camara();
        const engine::UiRect pausa = Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"));
        ASSERT_FALSE(pausa.empty());
        const float cx = camara.transform().position().x;
        const engine::Vector3 a = camara.WorldToScreenPoint({cx, -5.f, 0});
        const engine::Vector3 b = camara.WorldToScreenPoint({cx, 5.f, 0});
        const engine::UiRect banda = engine::UiRect::FromMinMax({0, std::min(a.y, b.y)}, {1280, std::max(a.y, b.y)});
        EXPECT_TRUE(pausa.Intersect(banda).empty());
        if (jugadores == 1) continue;
        for (int n = 0; n < jugadores; ++n) {
            const Boton* boton = juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(n));
            ASSERT_NE(boton, nullptr);
            EXPECT_TRUE(pausa.Intersect(boton->GetComponent<engine::RectTransform>()->screenRect()).empty()) << n;
        }
    }
}

}  // namespace
}  // namespace N044_SaltarPlataformas
