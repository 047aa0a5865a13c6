// The block puzzle painted at 1280x720: the board, the tray and a held piece on screen and clear of
// the pause button, the counters and the players' tabs.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/puzzles/015_Bloques/BloquesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N015_Bloques {
namespace {

class BloquesSnapshotTest : public testing_support::CapturaFixture<BloquesFixture> {
protected:
    BloquesSnapshotTest() : CapturaFixture("g015_snapshots") {}
};

TEST_F(BloquesSnapshotTest, BoardAndTrayStandClearOfTheControls) {
    G015_Bloques& juego = Device(8);
    for (int k = 0; k < 7; ++k) Jugada();
    const std::vector<engine::UiRect> controles = {
        Rect(engine::GameObject::Find("MenuJuegos/BotonPausa")), Rect(&juego.marcadorMultiple->gameObject()),
        Rect(&juego.contadorA->transform().parent()->gameObject()), Rect(&juego.contadorB->transform().parent()->gameObject())};
    for (const engine::Text* contador : {juego.contadorA.Get(), juego.contadorB.Get()}) {
        const engine::UiRect r = Rect(&contador->transform().parent()->gameObject());
        EXPECT_GE(r.min.x, 0.f);
        EXPECT_GE(r.min.y, 0.f);
        EXPECT_LE(r.min.y + r.size.y, float(kAlto));
    }
    const engine::Camera& camara = *engine::Camera::main();
    for (float x : {-0.5f, 4.5f, 9.5f}) EnPantallaYLibre(camara, {x, 4.5f, 0}, 5.f, controles);
    // The tray's three slots, over their widest piece (5 blocks at 0.7).
    for (float x : {10.65f, 14.15f}) EnPantallaYLibre(camara, {x, 4.9f, 0}, 5.5f, controles);
    // A piece held over the board, drawn at full size.
    Group& pieza = *Bandeja()[0];
    const engine::Vector3 p = pieza.transform().position();
    engine::Input::FingerDown(0, Pantalla({p.x, p.y}));
    StepFrames(1);
    engine::Input::FingerMove(0, Pantalla({6.3f, 4.6f}));
    StepFrames(1);
    Guardar("device");
    engine::Input::FingerUp(0, Pantalla({6.3f, 4.6f}));
    StepFrames(1);

    Single(30);
    Guardar("single");
}

}  // namespace
}  // namespace N015_Bloques
