// The builder preamble: menu and global object, physics, camera, canvas, seat controls and sounds
// made once per run; the view's edges; the layer matrix put back.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "games/common/BordesVista.h"
#include "games/common/GuardaCapas.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "shell/ads/MiVantoAds.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/support/EngineFixture.h"

namespace Comun {
namespace {

// Takes everything from the engine fixture; each test sets up the physics, screen or scene that it
// needs itself.
class PreambuloEscenaTest : public testing_support::EngineFixture {};

// Loads one registered scene twice for each control choice. The first load checks that everything
// asked for exists and that the control not chosen stays null; the second load checks that a sound
// name already made is not made again.
TEST_F(PreambuloEscenaTest, AGameSceneOpenedOnItsOwnHasEverythingTheShellGives) {
    struct Caso {
        Controles controles;
        bool botones, joysticks;
    };
    for (const Caso c : {Caso{Controles::Ninguno, false, false}, Caso{Controles::Botones, true, false},
                         Caso{Controles::Joysticks, false, true}}) {
        EscenaJuego base;
        float duracion = 0.1f;
        // The builder holds base and duracion by reference, so it may run only while this pass of
        // the loop is alive. Each pass registers its own builder before loading.
        engine::SceneManager::Register("Juego", [&](engine::Scene& scene) {
            // Copied by value so that each sound request keeps the length it was built with. Were
            // duracion read through the reference, a clip made late would follow the change below
            // and the last check could not tell which request won.
            const float segundos = duracion;
            base = PreambuloEscena(scene, {.controles = c.controles,
                                           .tamanoCamara = 7,
                                           .sonidos = {{"PruebaPreambulo", [segundos] {
                                                            return engine::ClipSynth::Tone(440, segundos);
                                                        }}},
                                           .marcadores = true});
        });
        engine::SceneManager::LoadSceneNow("Juego");
        StepFrames(1);
        ASSERT_NE(base.menu, nullptr);
        EXPECT_EQ(shell::MenuJuegos::Actual(), base.menu);
        ASSERT_TRUE(VariablesGlobales::instance);
        EXPECT_NE(VariablesGlobales::instance->gameObject().GetComponent<shell::MiVantoAds>(), nullptr);
        ASSERT_NE(base.camara, nullptr);
        EXPECT_EQ(engine::Camera::main(), base.camara);
        EXPECT_FLOAT_EQ(base.camara->orthographicSize, 7);
        EXPECT_NE(base.lienzo, nullptr);
        EXPECT_EQ(base.botones != nullptr, c.botones);
        EXPECT_EQ(base.joysticks != nullptr, c.joysticks);
        EXPECT_NE(base.marcadores, nullptr);
        EXPECT_TRUE(engine::ClipSynth::Has("PruebaPreambulo"));
        // A later scene of the run asking for the same name keeps the sound made first.
        duracion = 0.5f;
        engine::SceneManager::LoadSceneNow("Juego");
        StepFrames(1);
        engine::ClipSynth::Samples muestras;
        ASSERT_TRUE(engine::ClipSynth::TryMake("PruebaPreambulo", muestras));
        // The sample count grows with the length, so it shows whether the 0.1 s clip or the 0.5 s
        // one was kept.
        EXPECT_EQ(int(muestras.size()), int(engine::ClipSynth::Tone(440, 0.1f).size()));
    }
}

TEST_F(PreambuloEscenaTest, TheViewsEdgesComeFromTheScreensCorners) {
    // The size fixes the aspect at 16:9. An orthographic size of 5 is half the height, so half the
    // width is 5 * 16 / 9 = 8.89; around the centre (3, 1) the edges are -5.89, 11.89, -4 and 6.
    engine::Screen::SetSize(1280, 720);
    engine::Camera* camara = CrearCamaraPrincipal({.tamanoCamara = 5, .posicionCamara = {3, 1, -10}});
    const BordesVista bordes = BordesVista::De(camara);
    EXPECT_NEAR(bordes.izquierdo, 3 - 5 * 16.f / 9.f, 1e-3);
    EXPECT_NEAR(bordes.derecho, 3 + 5 * 16.f / 9.f, 1e-3);
    EXPECT_NEAR(bordes.inferior, -4, 1e-3);
    EXPECT_NEAR(bordes.superior, 6, 1e-3);
    EXPECT_NEAR(bordes.Alto(), 10, 1e-3);
    // Without a camera given, the main one.
    EXPECT_FLOAT_EQ(BordesVista::De().derecho, bordes.derecho);
}

TEST_F(PreambuloEscenaTest, TheLayerMatrixComesBackWhenTheGuardGoes) {
    engine::Physics2D::Install();
    const int antes = engine::Physics2D::GetLayerCollisionMask(9);
    {
        // The inner block ends the guard's life before the checks. Both a whole mask and a single
        // pair are changed, so putting back only one layer would not pass.
        GuardaCapas guarda;
        engine::Physics2D::SetLayerCollisionMask(9, 0);
        engine::Physics2D::IgnoreLayerCollision(3, 4);
        EXPECT_EQ(engine::Physics2D::GetLayerCollisionMask(9), 0);
    }
    EXPECT_EQ(engine::Physics2D::GetLayerCollisionMask(9), antes);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(3, 4));

    GuardaCapas guarda;
    engine::Physics2D::SetLayerCollisionMask(9, 0);
    guarda.Restaurar();
    engine::Physics2D::SetLayerCollisionMask(9, 1);
    // A second restore that acted would bring back the mask read at the start and wipe out the 1
    // set just above.
    guarda.Restaurar();  // once only
    EXPECT_EQ(engine::Physics2D::GetLayerCollisionMask(9), 1);
    // The guard has already been used, so the test puts the mask back by hand.
    engine::Physics2D::SetLayerCollisionMask(9, antes);
}

}  // namespace
}  // namespace Comun
