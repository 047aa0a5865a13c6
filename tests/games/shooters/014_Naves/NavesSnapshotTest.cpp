// The kill race painted offscreen at 1280x720 for a look: the band of play stands clear of the
// sticks, the scoreboards, the clocks and the pause button, and a game in progress in each mode.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/shooters/014_Naves/NavesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N014_Naves {
namespace {

// Checks the layout against the real screen rectangles of the controls and saves a picture of a
// running game in each mode. Controles gathers those rectangles from the open game, so a game must
// be opened before it is called; the band test hands them on together with points along the field.
class NavesSnapshotTest : public testing_support::CapturaFixture<NavesFixture> {
protected:
    NavesSnapshotTest() : CapturaFixture("g014_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        for (int k = 0; k < Juego().plazas().humanos; ++k)
            controles.push_back(Rect(&Juego().controlJoystick->JoystickDeJugador(k)->gameObject()));
        // A seat may have no board or a hidden one; neither takes up room on the screen, so both
        // are left out.
        for (int s = 0; s < 6; ++s)
            if (engine::GameObject* board = Juego().marcadores->MarcadorDeAsiento(s))
                if (board->activeInHierarchy()) controles.push_back(Rect(board));
        // The rectangle of the text's parent is taken, not that of the digits alone.
        for (const auto& texto : Juego().textosCuentaAtras) controles.push_back(Rect(&texto->transform().parent()->gameObject()));
        return controles;
    }
};

TEST_F(NavesSnapshotTest, TheBandOfPlayIsClearOfTheControls) {
    // Six humans fill every ship, which puts a stick on the screen for each.
    G014_Naves& juego = ConBots(6, 0);
    StepFrames(2);
    const engine::Camera& camara = *juego.Camara();
    // The 4.4 around height 0 reaches past 4, where a ship pushed against the top comes to rest.
    for (float x : {juego.bordeIzquierdo + 0.5f, -8.f, 0.f, 8.f, juego.bordeDerecho - 0.5f})
        EnPantallaYLibre(camara, {x, 0, 0}, 4.4f, Controles());
}

TEST_F(NavesSnapshotTest, DeviceThreeHumansAndTwoBotsInProgress) {
    G014_Naves& juego = ConBots(3, 2);
    // A push holds until the stick is moved again, so both ships steer for the whole eight seconds
    // while player 1 is left alone.
    EntradaAsientos::Empujar(0, {0.3f, 1});
    EntradaAsientos::Empujar(2, {1, -0.4f});
    StepSeconds(8);
    EntradaAsientos::Empujar(0, {0, 0});
    EntradaAsientos::Empujar(2, {0, 0});
    Guardar("device_3_2");
    EXPECT_TRUE(juego.jugando);
}

TEST_F(NavesSnapshotTest, SingleLevelFiveInProgress) {
    G014_Naves& juego = Single(5);
    StepSeconds(10);
    Guardar("single_5");
    // Ten of the level's 140 seconds have passed, so the picture must show a game still being
    // played.
    EXPECT_TRUE(juego.jugando);
}

}  // namespace
}  // namespace N014_Naves
