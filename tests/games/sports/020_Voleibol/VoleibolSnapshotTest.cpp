// The court painted offscreen at 1280x720 with six players, saved as PNG for a look, and checked for
// what a player needs to see: the court's floor from wall to wall clear of the sticks.
#include <gtest/gtest.h>

#include "framework/controls/ControlJoystick.h"
#include "games/sports/020_Voleibol/BuildG020Scene.h"
#include "games/sports/020_Voleibol/G020_Voleibol.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N020_Voleibol {
namespace {

class VoleibolFixture : public testing_support::EscenaJuegoFixture<G020_Voleibol> {
protected:
    VoleibolFixture() : EscenaJuegoFixture("020_Voleibol", BuildG020Scene) {}
    G020_Voleibol& Juego() override { return *G020_Voleibol::instance; }
};

class VoleibolSnapshotTest : public testing_support::CapturaFixture<VoleibolFixture> {
protected:
    VoleibolSnapshotTest() : CapturaFixture("g020_snapshots") {}
};

TEST_F(VoleibolSnapshotTest, SixPlayersOnTheCourtReadAtAGlance) {
    G020_Voleibol& juego = Device(6);
    StepFrames(90);
    Guardar("device_6");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    for (engine::Transform* asiento : juego.controlJoystick->transform().children())
        if (asiento->gameObject().activeSelf()) controles.push_back(Rect(&asiento->gameObject()));
    const engine::Camera& camara = *juego.cameraMain;
    for (float x = -4.7f; x <= 4.7f; x += 0.5f) EnPantallaYLibre(camara, {x, -2.9f, 0}, 0.4f, controles);
    for (int n = 0; n < 6; ++n) EnPantallaYLibre(camara, juego.Jugador(n)->transform().position(), 0.4f, controles);
}

}  // namespace
}  // namespace N020_Voleibol
