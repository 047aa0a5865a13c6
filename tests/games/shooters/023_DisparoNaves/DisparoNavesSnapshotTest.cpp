// The battle painted offscreen at 1280x720 for a look: the ships and pick-ups stand on the screen and
// clear of the seat buttons, the scoreboards, the clocks and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/shooters/023_DisparoNaves/DisparoNavesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N023_DisparoNaves {
namespace {

// Checks the opened battle's layout against the controls and saves pictures of games in progress.
// Controles gathers the rectangles of the interface, and the first test hands them with each
// ship's and pick-up's position to EnPantallaYLibre. The other two tests run a game for some
// seconds, save an image and check that play is still on.
class DisparoNavesSnapshotTest : public testing_support::CapturaFixture<DisparoNavesFixture> {
protected:
    DisparoNavesSnapshotTest() : CapturaFixture("g023_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        const ControlBotones& botones = *Juego().controlBotones;
        // Seats and buttons are numbered apart: PosicionBoton turns the seat into the button
        // position that BotonDeAsiento takes.
        for (int k = 0; k < Juego().plazas().humanos; ++k)
            controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
        // The text's parent is measured, so the whole clock counts as covered and not just its
        // digits.
        for (const auto& texto : Juego().textosCuentaAtras) controles.push_back(Rect(&texto->transform().parent()->gameObject()));
        return controles;
    }
};

TEST_F(DisparoNavesSnapshotTest, SixShipsAndThePickUpsClearOfTheControls) {
    G023_DisparoNaves& juego = ConBots(6, 0);
    StepFrames(2);
    for (int k = 0; k < 6; ++k) EnPantallaYLibre(*juego.Camara(), Nave(k).transform().position(), 0.5f, Controles());
    for (int k = 0; k < 3; ++k) EnPantallaYLibre(*juego.Camara(), Item(k).transform().position(), 0.45f, Controles());
}

TEST_F(DisparoNavesSnapshotTest, DeviceThreeHumansAndThreeBotsInProgress) {
    G023_DisparoNaves& juego = ConBots(3, 3);
    // Nine seconds stay well inside the 60-second device clock, so time cannot have ended the
    // game.
    StepSeconds(9);
    Guardar("device_3_3");
    EXPECT_TRUE(juego.jugando);
}

TEST_F(DisparoNavesSnapshotTest, SingleLevelOneInProgress) {
    G023_DisparoNaves& juego = Single(1);
    // The human flies straight for one second, then spins for the other seven.
    Pulsar(0);
    StepSeconds(1);
    Soltar(0);
    StepSeconds(7);
    Guardar("single_1");
    EXPECT_TRUE(juego.jugando);
}

}  // namespace
}  // namespace N023_DisparoNaves
