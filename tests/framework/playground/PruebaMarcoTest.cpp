// The framework playground: each player's board counts their presses, several players at once,
// and the seats are drawn in the players' colours.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/controls/ControlBotones.h"
#include "framework/playground/PruebaMarco.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "tests/framework/support/GlobalesFixture.h"

using namespace engine;

namespace {
class PruebaMarcoTest : public testing_support::GlobalesFixture {
protected:
    // The scene is registered here but not loaded, because each test picks its player count first
    // and loads through Abrir.
    void SetUp() override {
        GlobalesFixture::SetUp();
        Screen::SetSize(1280, 720);
        RenderSystem::Install();
        UiSystem::Install();
        SceneManager::Register("PruebaMarco", BuildPruebaMarcoScene);
    }
    PruebaMarco& Abrir(int jugadores) {
        // The count has to be set before the scene loads, since the scene is built for that many
        // players.
        Arrancar().numeroJugadores = jugadores;
        Cargar("PruebaMarco");
        return *Engine::FindObjectOfType<PruebaMarco>();
    }
    // Goes from player to seat with PosicionBoton and from seat to button with BotonDeAsiento, so
    // the touch lands on the player's own button wherever the seating puts it.
    Vector2 CentroBoton(int jugador) {
        auto* control = Engine::FindObjectOfType<ControlBotones>();
        return control->BotonDeAsiento(control->PosicionBoton(jugador))->GetComponent<RectTransform>()->screenCenter();
    }
};

// RGBA of one pixel of a frame read back from the painter (rows top first).
Color PixelAt(const Painter& painter, Vector2 screenPointYUp) {
    const auto pixels = painter.ReadPixels();
    // Screen points count y upwards but rows are stored from the top, so y is flipped: in a
    // 720-high frame, y = 0 is row 719.
    const int x = int(screenPointYUp.x), y = painter.height() - 1 - int(screenPointYUp.y);
    // Four bytes per pixel, row after row: x = 2 in row 1 of a 1280-wide frame starts at byte
    // (1280 + 2) * 4 = 5128.
    const size_t i = (size_t(y) * size_t(painter.width()) + size_t(x)) * 4;
    return Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}
}  // namespace

TEST_F(PruebaMarcoTest, TwoPlayersHoldingAtOnceEachCountTheirOwnPresses) {
    PruebaMarco& prueba = Abrir(2);
    ASSERT_EQ(prueba.numeroJugadores(), 2);
    Input::FingerDown(1, CentroBoton(0));
    Input::FingerDown(2, CentroBoton(1));
    StepFrames(2);
    // Finger 1 lifts and presses again while finger 2 stays down, so the counts must part: two
    // presses against one.
    Input::FingerUp(1, CentroBoton(0));
    StepFrames(2);
    Input::FingerDown(1, CentroBoton(0));
    StepFrames(2);
    EXPECT_EQ(prueba.Pulsaciones(0), 2);
    EXPECT_EQ(prueba.Pulsaciones(1), 1);  // still held: one press
    // Player 5 has no place in a game of two; the count reads 0.
    EXPECT_EQ(prueba.Pulsaciones(5), 0);
}

TEST_F(PruebaMarcoTest, SnapshotsShowEveryPlayerInTheirColour) {
    for (int jugadores : {2, 6}) {
        auto painter = SdlPainter::CreateOffscreen(1280, 720);
        ASSERT_NE(painter, nullptr);
        // The painter is set before the scene opens and steps, so the frames drawn below land in
        // the image that is read back.
        Graphics::SetPainter(painter.get());
        Abrir(jugadores);
        StepFrames(2);
        const auto path = dataFolder / ("prueba-marco-" + std::to_string(jugadores) + ".png");
        std::filesystem::create_directories(dataFolder);
        EXPECT_TRUE(painter->SavePng(path.string()));
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        for (int i = 0; i < jugadores; ++i) {
            GameObject* ficha = GameObject::Find("PruebaMarco/Player" + std::to_string(i));
            ASSERT_NE(ficha, nullptr);
            // The piece's world position is projected to the screen, and the pixel found there
            // stands for the whole piece.
            const Vector3 p = camera->WorldToScreenPoint(ficha->transform().position());
            const Color seen = PixelAt(*painter, {p.x, p.y});
            const Color wanted = VariablesGlobales::instance->ColorJugador(i);
            // A margin of 0.02 is about 5 steps of a 0 to 255 channel, enough for rounding to
            // bytes but not for another player's colour.
            EXPECT_NEAR(seen.r, wanted.r, 0.02f) << jugadores << " players, player " << i;
            EXPECT_NEAR(seen.g, wanted.g, 0.02f) << jugadores << " players, player " << i;
            EXPECT_NEAR(seen.b, wanted.b, 0.02f) << jugadores << " players, player " << i;
        }
        // Pieces are numbered from 0, so the name ending in the player count itself must not
        // exist: no Player2 in a game of two.
        EXPECT_EQ(GameObject::Find("PruebaMarco/Player" + std::to_string(jugadores)), nullptr);
        // Graphics was handed a raw pointer and the painter dies at the end of this pass, so the
        // pointer is cleared first.
        Graphics::SetPainter(nullptr);
    }
}
