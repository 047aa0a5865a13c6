// The stacking game painted at 1280x720: the waiting blocks, the lines and the table on screen, the
// waiting blocks clear of the pause button and the table's face clear of the players' tabs.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/puzzles/028_BlockStack/BlockStackFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N028_BlockStack {
namespace {

class BlockStackSnapshotTest : public testing_support::CapturaFixture<BlockStackFixture> {
protected:
    BlockStackSnapshotTest() : CapturaFixture("g028_snapshots") {}
};

TEST_F(BlockStackSnapshotTest, BlocksLinesAndTableStandClearOfTheControls) {
    G028_BlockStack& juego = Device(8);
    for (int k = 0; k < 4; ++k) {
        Lanzar(*Esperando()[size_t(k % 3)], -2.f + 1.5f * float(k));
        EsperarCaida();
    }
    const std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa")),
                                                   Rect(&juego.marcadorMultiple->gameObject()),
                                                   Rect(&juego.contadorA->transform().parent()->gameObject()),
                                                   Rect(&juego.contadorB->transform().parent()->gameObject())};
    const engine::Camera& camara = *engine::Camera::main();
    for (Pieza* pieza : Esperando()) {
        const float mitad = pieza->GetComponent<engine::BoxCollider2D>()->size().x / 2;
        for (float dx : {-mitad, mitad}) EnPantallaYLibre(camara, pieza->transform().position() + engine::Vector3(dx, 0, 0), 0.5f, controles);
    }
    const float cara = juego.bordeDerecho - 0.5f;
    EnPantallaYLibre(camara, {cara, 0, 0}, 4.f, controles);
    Guardar("device");
    Single(5);
    Lanzar(*Esperando()[1], 0.5f);
    StepSeconds(1);
    Guardar("single");
}

}  // namespace
}  // namespace N028_BlockStack
