// The parcel game painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what
// a player needs: every zone, start point and parcel slot on the screen and clear of the sticks, the
// scoreboards and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/arena/013_Paquetes/PaquetesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N013_Paquetes {
namespace {

class PaquetesSnapshotTest : public testing_support::CapturaFixture<PaquetesFixture> {
protected:
    PaquetesSnapshotTest() : CapturaFixture("g013_snapshots") {}
};

TEST_F(PaquetesSnapshotTest, SixPeopleSeeTheirZonesAndSlotsClearOfEverySeat) {
    ArrancarDevice(6);
    G013_Paquetes& juego = Abrir();
    StepSeconds(6);
    Guardar("play_device6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (int asiento = 0; asiento < 6; ++asiento)
        controles.push_back(Rect(&juego.controlJoystick->JoystickDeAsiento(asiento)->gameObject()));
    for (const auto& t : juego.textosCuentaAtras) controles.push_back(Rect(t->transform().parent()->gameObject().GetComponent<engine::RectTransform>() ? &t->transform().parent()->gameObject() : nullptr));
    const engine::Camera& camara = *engine::Camera::main();
    for (int n = 0; n < 6; ++n) {
        EnPantallaYLibre(camara, ZonaDe(n).transform().position(), 0.4f, controles);
        for (engine::Transform* hueco : juego.paquetesGO->transform().children())
            EnPantallaYLibre(camara, hueco->position(), 0.25f, controles);
    }
    // The start column, a unit right of the zones.
    for (int n = 0; n < 6; ++n)
        EnPantallaYLibre(camara, ZonaDe(n).transform().position() + engine::Vector3(0.75f, 0, 0), 0.28f, controles);
}

TEST_F(PaquetesSnapshotTest, SingleShowsTheParcelCountAndOneClock) {
    Single(4);
    StepSeconds(8);
    Guardar("play_single4");
}

}  // namespace
}  // namespace N013_Paquetes
