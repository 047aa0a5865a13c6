// The two boards painted offscreen at 1280x720 with some squads placed, saved as PNG for a look, and
// checked for what the players need to see: every cell and every button left on the screen, clear of
// the pause button, and no button over a board.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/games/sports/037_CampoBatalla/CampoBatallaFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N037_CampoBatalla {
namespace {

class CampoBatallaSnapshotTest : public testing_support::CapturaFixture<CampoBatallaFixture> {
protected:
    CampoBatallaSnapshotTest() : CapturaFixture("g037_snapshots") {}
};

TEST_F(CampoBatallaSnapshotTest, TwoBoardsWithSquadsPlacedReadAtAGlance) {
    G037_CampoBatalla& juego = Device(2);
    StepFrames(1);
    Tocar(E(0, 0));
    Tocar(E(0, 1));
    Tocar(E(1, 2));
    StepFrames(2);
    Guardar("squads_placed");
    std::vector<engine::UiRect> botones;
    for (int n = 0; n < 2; ++n)
        for (const auto& e : J(n).ejercito)
            if (e->gameObject().activeSelf()) botones.push_back(Rect(&e->gameObject()));
    ASSERT_EQ(botones.size(), 3u);
    const engine::UiRect pausa = Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"));
    for (const engine::UiRect& b : botones) {
        EXPECT_GE(b.min.x, 0.f);
        EXPECT_LE(b.max().x, float(kAncho));
        EXPECT_LE(b.max().y, float(kAlto));
        EXPECT_TRUE(b.Intersect(pausa).empty());
    }
    std::vector<engine::UiRect> tapan = botones;
    tapan.push_back(pausa);
    const engine::Camera& camara = *juego.Camara();
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 7; ++y) EnPantallaYLibre(camara, {float(x), float(y), 0}, 0.4f, tapan);
}

}  // namespace
}  // namespace N037_CampoBatalla
