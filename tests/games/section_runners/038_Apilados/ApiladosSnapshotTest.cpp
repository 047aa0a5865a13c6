// The race painted offscreen at 1280x720 mid-race, saved as PNG for a look, and checked for what a
// player needs to see: every head and its column inside the view, clear of the seat buttons and the
// pause button.
#include <gtest/gtest.h>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "tests/games/section_runners/038_Apilados/ApiladosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N038_Apilados {
namespace {

class ApiladosSnapshotTest : public testing_support::CapturaFixture<ApiladosFixture> {
protected:
    ApiladosSnapshotTest() : CapturaFixture("g038_snapshots") {}
};

TEST_F(ApiladosSnapshotTest, SixHeadsStackingMidRaceReadAtAGlance) {
    G038_Apilados& juego = Device(6);
    ASSERT_FALSE(CorrerHasta(
        [&] {
            Pilotar();
            return !juego.jugando;
        },
        7.5f));
    Guardar("device_6_level1");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) {
        Boton* boton = botones.BotonDeAsiento(botones.PosicionBoton(k));
        ASSERT_NE(boton, nullptr);
        controles.push_back(Rect(&boton->gameObject()));
    }
    const engine::Camera& camara = *juego.cameraMain;
    size_t bloques = 0;
    for (int k = 0; k < 6; ++k) bloques += Columna(k).size();
    EXPECT_GT(bloques, 3u);  // the picture shows columns, not bare heads
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        std::vector<engine::Vector3> puntos = {Head(k).transform().position()};
        for (const Cuerpo* bloque : Columna(k)) puntos.push_back(bloque->transform().position());
        for (const engine::Vector3& centro : puntos) EnPantallaYLibre(camara, centro, 0.5f, controles);
    }
}

}  // namespace
}  // namespace N038_Apilados
