// The race painted offscreen at 1280x720 mid-race, saved as PNG for a look, and checked for what a
// player needs to see: every ball inside the view, clear of the seat buttons and the pause button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/section_runners/041_BolaSaltarina/BolaFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N041_BolaSaltarina {
namespace {

class BolaSnapshotTest : public testing_support::CapturaFixture<BolaFixture> {
protected:
    BolaSnapshotTest() : CapturaFixture("g041_snapshots") {}
};

TEST_F(BolaSnapshotTest, SixBallsMidRaceReadAtAGlance) {
    G041_BolaSaltarina& juego = Device(6);
    ASSERT_FALSE(CorrerHasta(
        [&] {
            Pilotar();
            return !juego.jugando;
        },
        4.f));
    Guardar("device_6_level1");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) {
        Boton* boton = botones.BotonDeAsiento(botones.PosicionBoton(k));
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->gameObject().activeInHierarchy());
        controles.push_back(Rect(&boton->gameObject()));
    }
    const engine::Camera& camara = *juego.cameraMain;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const engine::Vector3 centro = Bola(k).transform().position();
        // The ball's top and bottom as well as its centre.
        EnPantallaYLibre(camara, centro, 0.5f, controles);
    }
}

}  // namespace
}  // namespace N041_BolaSaltarina
