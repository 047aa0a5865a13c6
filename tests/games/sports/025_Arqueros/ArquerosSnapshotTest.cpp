// The archers painted offscreen at 1280x720 for a look: every archer on the screen and clear of the
// seat sticks, the clocks and the pause button, wherever he walks along his row.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/025_Arqueros/ArquerosFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N025_Arqueros {
namespace {

class ArquerosSnapshotTest : public testing_support::CapturaFixture<ArquerosFixture> {
protected:
    ArquerosSnapshotTest() : CapturaFixture("g025_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        const engine::Transform& sticks = Juego().controlJoystick->transform();
        for (engine::Transform* asiento : sticks.children())
            if (asiento->gameObject().activeSelf()) controles.push_back(Rect(&asiento->gameObject()));
        for (const auto& texto : Juego().textosCuentaAtras) controles.push_back(Rect(&texto->transform().parent()->gameObject()));
        return controles;
    }
};

TEST_F(ArquerosSnapshotTest, EveryArcherClearOfTheControlsAlongHisWholeRow) {
    G025_Arqueros& juego = ConBots(6, 0);
    StepFrames(2);
    for (int n = 0; n < 6; ++n)
        for (float x : {juego.bordeIzquierdo + 0.5f, 0.f, juego.bordeDerecho - 0.5f}) {
            engine::Vector3 p = Arquero(n).transform().position();
            p.x = x;
            EnPantallaYLibre(*juego.Camara(), p, 0.3f, Controles());
        }
}

// The two clocks overlap no scoreboard, no stick and the pause button, so each reads on its own.
TEST_F(ArquerosSnapshotTest, TheClocksLieOverNoOtherControl) {
    G025_Arqueros& juego = ConBots(6, 0);
    StepFrames(2);
    std::vector<engine::UiRect> otros{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (engine::Transform* asiento : juego.controlJoystick->transform().children())
        if (asiento->gameObject().activeSelf()) otros.push_back(Rect(&asiento->gameObject()));
    for (int asiento = 0; asiento < 6; ++asiento)
        if (engine::GameObject* marcador = juego.marcadores->MarcadorDeAsiento(asiento)) otros.push_back(Rect(marcador));
    for (const auto& texto : juego.textosCuentaAtras) {
        const engine::UiRect reloj = Rect(&texto->transform().parent()->gameObject());
        for (const engine::UiRect& otro : otros) EXPECT_TRUE(reloj.Intersect(otro).empty()) << texto->gameObject().name;
    }
}

TEST_F(ArquerosSnapshotTest, DeviceFourHumansAndTwoBotsInProgress) {
    G025_Arqueros& juego = ConBots(4, 2);
    Stick(0, {0, 1});
    StepSeconds(0.4f);
    StepSeconds(6);
    Guardar("device_4_2");
    EXPECT_TRUE(juego.jugando);
}

}  // namespace
}  // namespace N025_Arqueros
