// The pipe game painted offscreen at 1280x720 in play, saved as PNG for a look, and checked for what a
// player needs: every seated player's button on the screen and clear of the band the gaps lie in,
// the flappers inside the view and the countdown shown in Single.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/section_runners/018_Flappy/FlappyFixture.h"

namespace N018_Flappy {
namespace {

class FlappySnapshotTest : public FlappyFixture {
protected:
    void SetUp() override {
        FlappyFixture::SetUp();
        engine::RenderSystem::Install();
        painter = engine::SdlPainter::CreateOffscreen(1280, 720);
        ASSERT_NE(painter, nullptr);
        engine::Graphics::SetPainter(painter.get());
    }
    void TearDown() override {
        engine::Graphics::SetPainter(nullptr);
        FlappyFixture::TearDown();
    }
    void Guardar(const std::string& nombre) {
        const auto carpeta = std::filesystem::path(testing::TempDir()) / "g018_snapshots";
        std::filesystem::create_directories(carpeta);
        const auto archivo = carpeta / (nombre + ".png");
        ASSERT_TRUE(painter->SavePng(archivo.string()));
        std::cout << "snapshot: " << archivo.string() << "\n";
    }
    void ComprobarVista(int jugadores) {
        G018_Flappy& juego = Juego();
        const engine::Camera& camara = *engine::Camera::main();
        const float arriba = camara.WorldToScreenPoint({0, 3.5f, 0}).y;
        const float abajo = camara.WorldToScreenPoint({0, -3.5f, 0}).y;
        for (int n = 0; n < juego.jugadoresDispositivo; ++n) {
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
    std::unique_ptr<engine::SdlPainter> painter;
};

TEST_F(FlappySnapshotTest, DeviceAndSingleReadAtAGlance) {
    Device(4, 2);
    for (int n = 0; n < 4; ++n) Intocable(n);
    StepSeconds(14.f);
    Guardar("play_device4_bots2");
    ComprobarVista(6);

    G018_Flappy& juego = Single(12);
    Intocable(0);
    StepSeconds(15.f);
    Guardar("play_single12");
    ComprobarVista(6);
    EXPECT_TRUE(juego.txtSegundero1->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace N018_Flappy
