// The pipe game painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: every seated player's button on the screen and clear of the band the gaps lie in,
// the flappers inside the view and the countdown shown in Single.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/support/CapturaFixture.h"
#include "tests/games/section_runners/018_Flappy/FlappyFixture.h"

namespace N018_Flappy {
namespace {

class FlappySnapshotTest : public testing_support::CapturaFixture<FlappyFixture> {
protected:
    FlappySnapshotTest() : CapturaFixture("g018_snapshots") {}
    void ComprobarVista(int jugadores) {
        G018_Flappy& juego = Juego();
        const engine::Camera& camara = *engine::Camera::main();
        const float arriba = camara.WorldToScreenPoint({0, 3.5f, 0}).y;
        const float abajo = camara.WorldToScreenPoint({0, -3.5f, 0}).y;
        for (int n = 0; n < juego.plazas().humanos; ++n) {
            Boton* boton = juego.controlBotones->BotonDeAsiento(juego.controlBotones->PosicionBoton(n));
            ASSERT_NE(boton, nullptr);
            EXPECT_TRUE(boton->gameObject().activeInHierarchy());
            const engine::UiRect rect = boton->GetComponent<engine::RectTransform>()->screenRect();
            EXPECT_GE(rect.min.x, 0.f);
            EXPECT_LE(rect.max().x, 1280.f);
            EXPECT_TRUE(rect.max().y <= abajo + 1 || rect.min.y >= arriba - 1) << "seat " << n;
        }
        for (int n = 0; n < jugadores; ++n) {
            const engine::Vector3 p = camara.WorldToScreenPoint(Jugador(n).transform().position());
            EXPECT_GT(p.x, 0.f);
            EXPECT_LT(p.x, 1280.f);
            EXPECT_GT(p.y, 0.f);
            EXPECT_LT(p.y, 720.f);
        }
    }
};

// A flapper anywhere in his column, from the ground to the ceiling, is under neither the pause button
// nor a seat button: the edge of his body stays outside each round button.
TEST_F(FlappySnapshotTest, TheRowStandsClearOfThePauseButtonAndTheSeats) {
    ConBots(6, 0);
    StepFrames(2);
    const engine::Camera& camara = *engine::Camera::main();
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *Juego().controlBotones;
    for (int n = 0; n < 6; ++n)
        controles.push_back(botones.BotonDeAsiento(botones.PosicionBoton(n))->GetComponent<engine::RectTransform>()->screenRect());
    // Screen pixels of a flapper's radius.
    const float radio = camara.WorldToScreenPoint({0.35f, 0, 0}).x - camara.WorldToScreenPoint({0, 0, 0}).x;
    for (int n = 0; n < 6; ++n) {
        const float x = Jugador(n).transform().position().x;
        for (float y = -3.35f; y <= 3.36f; y += 0.25f) {
            const engine::Vector3 p = camara.WorldToScreenPoint({x, y, 0});
            // The buttons are round.
            for (const engine::UiRect& r : controles)
                EXPECT_GT(glm::length(engine::Vector2{p.x, p.y} - r.center()), r.width() / 2 + radio)
                    << "player " << n << " at " << y;
        }
    }
}

TEST_F(FlappySnapshotTest, DeviceAndSingleReadAtAGlance) {
    ConBots(4, 2);
    for (int n = 0; n < 4; ++n) Intocable(n);
    StepSeconds(14.f);
    Guardar("play_device4_bots2");
    ComprobarVista(6);

    G018_Flappy& juego = Single(12);
    Intocable(0);
    StepSeconds(15.f);
    Guardar("play_single12");
    ComprobarVista(6);
    EXPECT_TRUE(juego.textosCuentaAtras[0]->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace N018_Flappy
