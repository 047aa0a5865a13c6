// The missiles game painted offscreen at 1280x720 for a look: every plane of the ring and every route,
// turned any way, on the screen and clear of the seat buttons, the boards, the clocks, the Single
// counter and the pause button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/026_PathBezier/PathBezierFixture.h"
#include "tests/games/support/CapturaFixture.h"

namespace N026_PathBezier {
namespace {

// Opens the missiles game with several mixes of people and bots and checks that the planes, and
// points sampled along the routes, are on the screen and clear of the controls; two more tests
// save a picture of a game in progress. Controles builds its rectangles from the live scene and
// takes in only what is showing, so it has to run after the scene is open and has stepped.
// EnPantallaYLibre then holds each world point, with a size of 0.4, against those rectangles. The
// picture tests assert little beside the saved image: that play goes on, or what the counter
// reads.
class PathBezierSnapshotTest : public testing_support::CapturaFixture<PathBezierFixture> {
protected:
    PathBezierSnapshotTest() : CapturaFixture("g026_snapshots") {}
    std::vector<engine::UiRect> Controles() {
        std::vector<engine::UiRect> controles{Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
        for (engine::Transform* asiento : Juego().controlBotones->transform().children())
            if (asiento->gameObject().activeSelf()) controles.push_back(Rect(&asiento->gameObject()));
        // activeSelf says nothing about the parent, so the parent is asked first; otherwise boards
        // under a hidden marcadores would count as obstacles.
        if (Juego().marcadores->gameObject().activeSelf())
            for (engine::Transform* tablero : Juego().marcadores->transform().children())
                if (tablero->gameObject().activeSelf()) controles.push_back(Rect(&tablero->gameObject()));
        for (const auto& texto : Juego().textosCuentaAtras)
            if (texto->transform().parent()->gameObject().activeInHierarchy())
                controles.push_back(Rect(&texto->transform().parent()->gameObject()));
        if (Juego().panelSingle->activeInHierarchy()) controles.push_back(Rect(Juego().panelSingle.Get()));
        return controles;
    }
};

TEST_F(PathBezierSnapshotTest, PlanesAndRoutesTurnedAnyWayStayClearOfTheControls) {
    struct Caso {
        int humanos, bots;
    };
    // The pair {1, 0} opens Single level 1 and the others open Device. The trace shows a pair as
    // one number, so {5, 1} appears as 51.
    for (const Caso& c : {Caso{6, 0}, Caso{5, 1}, Caso{5, 0}, Caso{4, 1}, Caso{3, 1}, Caso{2, 2}, Caso{1, 0}}) {
        SCOPED_TRACE(c.humanos * 10 + c.bots);
        G026_PathBezier& juego = c.humanos == 1 && c.bots == 0 ? Single(1) : ConBots(c.humanos, c.bots);
        StepFrames(2);
        const std::vector<engine::UiRect> controles = Controles();
        for (int n = 0; n < juego.Total(); ++n) EnPantallaYLibre(*juego.Camara(), Avion(n).transform().position(), 0.4f, controles);
        for (engine::Transform* r : juego.rutasGO->transform().children()) {
            const auto* ruta = r->gameObject().GetComponent<engine::BezierPath>();
            // Twelve turns of 30 degrees make a full circle, so each route is tried at twelve
            // angles and ends as it began.
            for (int giro = 0; giro < 12; ++giro) {
                r->Rotate({0, 0, 30});
                // The points are evenly spaced by distance: on a route 12 long they are 0.5 apart,
                // the last at 11.5.
                for (int k = 0; k < 24; ++k)
                    EnPantallaYLibre(*juego.Camara(), ruta->GetPointAtDistance(ruta->length() * float(k) / 24.f), 0.4f, controles);
            }
        }
    }
}

TEST_F(PathBezierSnapshotTest, DeviceFourPeopleAndTwoBotsInProgress) {
    G026_PathBezier& juego = ConBots(4, 2);
    Pulsar(0);
    StepSeconds(4);
    Guardar("device_4_2");
    EXPECT_TRUE(juego.jugando);
}

TEST_F(PathBezierSnapshotTest, SingleHitInProgress) {
    G026_PathBezier& juego = Single(30);
    StepSeconds(1);
    // Reports the hit straight to the game, so the picture doesn't depend on a missile reaching
    // the target.
    juego.ObjetivoAlcanzado(0, 1.2f, 0.8f);
    StepSeconds(0.3f);
    Guardar("single_30_hit");
    EXPECT_EQ(juego.textMarcadorSingle->text, "1 / 9");
}

}  // namespace
}  // namespace N026_PathBezier
