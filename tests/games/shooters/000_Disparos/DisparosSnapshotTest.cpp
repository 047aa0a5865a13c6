// The arena painted offscreen at 1280x720 for a look: every ship starts on the screen and clear of the
// seat buttons and the pause button, for each player count; a game in progress with bullets in flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/shooters/000_Disparos/DisparosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N000_Disparos {
namespace {

class DisparosSnapshotTest : public testing_support::CapturaFixture<DisparosFixture> {
protected:
    DisparosSnapshotTest() : CapturaFixture("g000_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        const ControlBotones& botones = *Juego().controlBotones;
        for (int k = 0; k < Juego().Total(); ++k)
            controles.push_back(Rect(&botones.BotonDeAsiento(botones.PosicionBoton(k))->gameObject()));
        return controles;
    }
};

TEST_F(DisparosSnapshotTest, EveryShipStartsOnScreenAndClearOfTheControls) {
    for (int n = 2; n <= 6; ++n) {
        G000_Disparos& juego = Device(n);
        StepFrames(2);
        SCOPED_TRACE(std::to_string(n) + " players");
        for (int k = 0; k < n; ++k)
            EnPantallaYLibre(*juego.Camara(), Nave(k).transform().position(), 0.5f, Controles());
    }
}

TEST_F(DisparosSnapshotTest, SixPlayersWithBulletsInFlight) {
    G000_Disparos& juego = Device(6);
    StepFrames(20);
    for (int k = 0; k < 6; k += 2) Pulsar(k);
    StepFrames(12);
    for (int k = 0; k < 6; k += 2) Soltar(k);
    StepFrames(3);
    Guardar("device_6");
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(Balas().size(), 3u);
}

}  // namespace
}  // namespace N000_Disparos
