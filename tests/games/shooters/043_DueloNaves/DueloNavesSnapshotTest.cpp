// The dogfight painted offscreen at 1280x720 for a look: the band of play stands clear of the sticks
// and the pause button, and a game in progress in each mode.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/shooters/043_DueloNaves/DueloNavesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N043_DueloNaves {
namespace {

class DueloNavesSnapshotTest : public testing_support::CapturaFixture<DueloNavesFixture> {
protected:
    DueloNavesSnapshotTest() : CapturaFixture("g043_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        for (int k = 0; k < Juego().plazas().humanos; ++k)
            controles.push_back(Rect(&Juego().controlJoystick->JoystickDeJugador(k)->gameObject()));
        return controles;
    }
};

TEST_F(DueloNavesSnapshotTest, TheBandOfPlayIsClearOfTheSticksAndThePauseButton) {
    G043_DueloNaves& juego = ConBots(6, 0);
    StepFrames(2);
    const engine::Camera& camara = *juego.Camara();
    // The band's corners and middle, at the heights the ships stop at (a ship's half height more).
    for (float x : {juego.bordeIzquierdo + 0.3f, -6.f, 0.f, 6.f, juego.bordeDerecho - 0.3f})
        EnPantallaYLibre(camara, {x, 0, 0}, 3.5f + 0.4f, Controles());
}

TEST_F(DueloNavesSnapshotTest, DeviceThreeHumansAndTwoBotsInProgress) {
    G043_DueloNaves& juego = ConBots(3, 2);
    EntradaAsientos::Empujar(0, {1, 0.3f});
    EntradaAsientos::Empujar(1, {-1, -0.5f});
    StepSeconds(6);
    EntradaAsientos::Empujar(0, {0, 0});
    EntradaAsientos::Empujar(1, {0, 0});
    Guardar("device_3_2");
    EXPECT_TRUE(juego.jugando);
}

TEST_F(DueloNavesSnapshotTest, SingleLevelTwentyInProgress) {
    G043_DueloNaves& juego = Single(20);
    StepFrames(1);
    Nave(0).SwitchEscudo(true);
    EntradaAsientos::Empujar(0, {1, 0.2f});
    StepSeconds(3);
    EntradaAsientos::Empujar(0, {0, 0});
    Guardar("single_20");
    EXPECT_TRUE(juego.jugando);
}

}  // namespace
}  // namespace N043_DueloNaves
