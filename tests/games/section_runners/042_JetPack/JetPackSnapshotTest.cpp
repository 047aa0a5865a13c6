// The race painted offscreen at 1280x720 mid-race, saved as PNG for a look, and checked for what a
// player needs to see: every flyer inside the view, clear of the seat buttons and the pause button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "tests/games/section_runners/042_JetPack/JetPackFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N042_JetPack {
namespace {

class JetPackSnapshotTest : public testing_support::CapturaFixture<JetPackFixture> {
protected:
    JetPackSnapshotTest() : CapturaFixture("g042_snapshots") {}
};

TEST_F(JetPackSnapshotTest, SixFlyersMidRaceReadAtAGlance) {
    G042_JetPack& juego = Device(6, 5);
    ASSERT_FALSE(CorrerHasta(
        [&] {
            Pilotar();
            return !juego.jugando;
        },
        17.f));
    Guardar("device_6_level5");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) {
        Boton* boton = botones.BotonDeAsiento(botones.PosicionBoton(k));
        ASSERT_NE(boton, nullptr);
        controles.push_back(Rect(&boton->gameObject()));
    }
    const engine::Camera& camara = *juego.cameraMain;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_FALSE(Jet(k).finJuego);
        const engine::Vector3 centro = Jet(k).transform().position();
        EnPantallaYLibre(camara, centro, 0.45f, controles);
    }
}

}  // namespace
}  // namespace N042_JetPack
