// The platform shooter painted offscreen at 1280x720 for a look: the fighters start on the screen,
// clear of the sticks and the pause button, the far side upside down on its own platforms.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/shooters/040_LuchaPlataformas/LuchaPlataformasFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N040_LuchaPlataformas {
namespace {

class LuchaPlataformasSnapshotTest : public testing_support::CapturaFixture<LuchaPlataformasFixture> {
protected:
    LuchaPlataformasSnapshotTest() : CapturaFixture("g040_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        const ControlJoystick& palancas = *Juego().controlJoystick;
        for (int k = 0; k < Juego().plazas().humanos; ++k) controles.push_back(Rect(&palancas.JoystickDeJugador(k)->gameObject()));
        return controles;
    }
};

TEST_F(LuchaPlataformasSnapshotTest, EveryFighterStartsOnScreenClearOfTheControls) {
    for (int humanos : {1, 2, 4, 6}) {
        G040_LuchaPlataformas& juego = ConBots(humanos, 6 - humanos);
        StepFrames(2);
        for (int k = 0; k < juego.Total(); ++k)
            EnPantallaYLibre(*juego.Camara(), Luchador(k).transform().position(), 0.4f, Controles());
    }
}

TEST_F(LuchaPlataformasSnapshotTest, DeviceFourHumansAndTwoBotsInProgress) {
    ConBots(4, 2);
    Empujar(0, {0.9f, 0});
    StepSeconds(1.5f);
    Empujar(0, {0, 0.9f});
    StepSeconds(0.3f);
    Guardar("device_4_2");
    EXPECT_TRUE(Juego().jugando);
}

TEST_F(LuchaPlataformasSnapshotTest, SingleLevelNineInProgress) {
    Single(9);
    Empujar(0, {-0.9f, 0});
    StepSeconds(2);
    Empujar(0, {0, -0.9f});
    StepSeconds(0.2f);
    Guardar("single_9");
    EXPECT_TRUE(Juego().jugando);
}

}  // namespace
}  // namespace N040_LuchaPlataformas
