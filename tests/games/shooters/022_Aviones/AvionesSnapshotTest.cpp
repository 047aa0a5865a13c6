// The plane flight painted offscreen at 1280x720 for a look: planes in the air, clear of the seat
// buttons and the pause button where they start.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/shooters/022_Aviones/AvionesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N022_Aviones {
namespace {

class AvionesSnapshotTest : public testing_support::CapturaFixture<AvionesFixture> {
protected:
    AvionesSnapshotTest() : CapturaFixture("g022_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        const ControlBotones& botones = *Juego().controlBotones;
        for (int k = 0; k < Juego().plazas().humanos; ++k)
            controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
        return controles;
    }
};

TEST_F(AvionesSnapshotTest, SixPlanesStartOnScreenClearOfTheControls) {
    G022_Aviones& juego = ConBots(6, 0);
    StepFrames(1);
    for (int k = 0; k < 6; ++k) EnPantallaYLibre(*juego.Camara(), Avion(k).transform().position(), 0.3f, Controles());
}

TEST_F(AvionesSnapshotTest, DeviceThreeHumansFlyingAndThreeBotsFalling) {
    ConBots(3, 3);
    Pulsar(0);
    Pulsar(2);
    StepSeconds(1.2f);
    Soltar(2);
    StepSeconds(0.4f);
    Guardar("device_3_3");
    EXPECT_GT(Avion(0).transform().position().y, Avion(3).transform().position().y);
}

}  // namespace
}  // namespace N022_Aviones
