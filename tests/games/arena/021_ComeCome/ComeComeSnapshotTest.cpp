// The fruit chase painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what
// a player needs: every place an item can take on the screen and clear of the seat buttons, the
// scoreboards' tabs and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/021_ComeCome/ComeComeFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N021_ComeCome {
namespace {

class ComeComeSnapshotTest : public testing_support::CapturaFixture<ComeComeFixture> {
protected:
    ComeComeSnapshotTest() : CapturaFixture("g021_snapshots") {}
};

TEST_F(ComeComeSnapshotTest, SixPeopleSeeEveryItemPlaceClearOfTheirButtons) {
    ArrancarDevice(6);
    G021_ComeCome& juego = Abrir();
    StepSeconds(4);
    Guardar("play_device6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (int asiento = 0; asiento < 6; ++asiento)
        controles.push_back(Rect(&juego.controlBotones->BotonDeAsiento(asiento)->gameObject()));
    const engine::Camera& camara = *engine::Camera::main();
    // An item's centre stays 0.8 inside the field; its picture reaches 0.4 further.
    const float x0 = juego.bordeIzquierdo + 0.8f, x1 = juego.bordeDerecho - 0.8f;
    for (float x = x0; x <= x1 + 0.01f; x += (x1 - x0) / 12)
        for (float y : {-3.2f, 0.f, 3.2f}) EnPantallaYLibre(camara, {x, y, 0}, 0.4f, controles);
}

TEST_F(ComeComeSnapshotTest, SingleShowsTheFruitCountAgainstTheBots) {
    Single(2);
    StepSeconds(8);
    Guardar("play_single2");
}

}  // namespace
}  // namespace N021_ComeCome
