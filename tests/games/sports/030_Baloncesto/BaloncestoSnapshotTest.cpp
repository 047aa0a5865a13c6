// The box painted offscreen at 1280x720 while a throw is aimed, saved as PNG for a look, and checked
// for what the player needs to see: the whole box, the ball, the hoop and the preview dots on the
// screen and clear of the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/sports/030_Baloncesto/BaloncestoFixture.h"

namespace G030_Baloncesto {
namespace {

class BaloncestoSnapshotTest : public testing_support::CapturaFixture<BaloncestoFixture> {
protected:
    BaloncestoSnapshotTest() : CapturaFixture("g030_snapshots") {}
};

TEST_F(BaloncestoSnapshotTest, AnAimedThrowWithItsDotsReadsAtAGlance) {
    G030_Baloncesto& juego = Single(1);
    const engine::Vector2 balon = PosBalon();
    Poner(balon);
    Mover(balon + engine::Vector2{-1.2f, -0.9f});
    StepFrames(2);
    Guardar("aiming");
    const std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const engine::Camera& camara = *juego.Camara();
    const engine::Vector2 l = juego.limites;
    for (const engine::Vector3 esquina : {engine::Vector3{-l.x + 0.1f, l.y, 0}, {l.x, l.y, 0}, {-l.x + 0.1f, -l.y, 0}, {l.x, -l.y, 0}})
        EnPantallaYLibre(camara, esquina, 0, controles);
    EnPantallaYLibre(camara, juego.balonGO->transform().position(), 0.25f, controles);
    EnPantallaYLibre(camara, engine::GameObject::Find("Aro/Frente")->transform().position(), 0, controles);
    for (int k = 0; k < 6; ++k) EnPantallaYLibre(camara, juego.listaPuntosPath[size_t(k)]->transform().position(), 0, controles);
    Levantar(balon + engine::Vector2{-1.2f, -0.9f});
    StepFrames(20);
    Guardar("flying");
}

}  // namespace
}  // namespace G030_Baloncesto
