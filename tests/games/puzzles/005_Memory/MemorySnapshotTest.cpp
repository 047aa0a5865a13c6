// The memory pairs painted at 1280x720: the smallest and the largest board, every piece on screen and
// clear of the pause button and the players' tabs, a found pair's picture beside the board.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/games/puzzles/005_Memory/MemoryFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N005_Memory {
namespace {

class MemorySnapshotTest : public testing_support::CapturaFixture<MemoryFixture> {
protected:
    MemorySnapshotTest() : CapturaFixture("g005_snapshots") {}
    void ComprobarPiezas() {
        const std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa")),
                                                       Rect(&Juego().marcadorMultiple->gameObject())};
        // Half a piece's side: its corners stay on screen and off the controls too.
        const float medio = 1.2f * Juego().escala;
        for (engine::GameObject* pieza : Piezas())
            for (float dx : {-medio, medio})
                EnPantallaYLibre(*engine::Camera::main(), pieza->transform().position() + engine::Vector3(dx, 0, 0), medio,
                                 controles);
        EnPantallaYLibre(*engine::Camera::main(), Juego().piezaOk->transform().position(), 1.3f, controles);
    }
};

TEST_F(MemorySnapshotTest, TheBoardsStandClearOfTheControls) {
    for (int opcion : {0, 4}) {
        Tablero(opcion == 0 ? 4 : 16, opcion);
        Jugar(true);
        auto [a, b] = Par(false);
        Tocar(a);
        Tocar(b);
        StepSeconds(0.5f);
        ComprobarPiezas();
        Guardar("tablero" + std::to_string(opcion));
    }
}

}  // namespace
}  // namespace N005_Memory
