// The arithmetic turns painted at 1280x720 with ten players: both copies of the question and the answer
// buttons on screen, clear of the pause button and of the players' tabs.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/games/puzzles/004_OperacionesTurnos/OperacionesFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N004_OperacionesTurnos {
namespace {

class OperacionesSnapshotTest : public testing_support::CapturaFixture<OperacionesFixture> {
protected:
    OperacionesSnapshotTest() : CapturaFixture("g004_snapshots") {}
};

bool SeCruzan(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

TEST_F(OperacionesSnapshotTest, TheAnswersStandClearOfThePauseButtonAndTheTabs) {
    G004_OperacionesTurnos& juego = Device(10);
    StepSeconds(2);
    Guardar("pregunta");
    const engine::UiRect pausa = Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"));
    const engine::UiRect tabs = Rect(&juego.marcadorMultiple->gameObject());
    for (auto* textos : {&juego.arrayTextos, &juego.arrayTextosEspejo}) {
        for (const auto& texto : *textos) {
            const engine::UiRect r = Rect(&texto->transform().parent()->gameObject());
            EXPECT_GE(r.min.x, 0.f);
            EXPECT_LE(r.min.x + r.size.x, float(kAncho));
            EXPECT_GE(r.min.y, 0.f);
            EXPECT_LE(r.min.y + r.size.y, float(kAlto));
            EXPECT_FALSE(SeCruzan(r, pausa));
            EXPECT_FALSE(SeCruzan(r, tabs));
        }
    }
    Responder(false);
    Guardar("resultado");
}

}  // namespace
}  // namespace N004_OperacionesTurnos
