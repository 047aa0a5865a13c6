// The race painted offscreen at 1280x720 mid-race, saved as PNG for a look, and checked for what a
// player needs to see: every ball inside the view, clear of the seat buttons and the pause button.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "framework/controls/ControlBotones.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/RectTransform.h"
#include "tests/games/section_runners/041_BolaSaltarina/BolaFixture.h"

namespace N041_BolaSaltarina {
namespace {

class BolaSnapshotTest : public BolaFixture {
protected:
    void SetUp() override {
        BolaFixture::SetUp();
        engine::RenderSystem::Install();
        painter = engine::SdlPainter::CreateOffscreen(1280, 720);
        ASSERT_NE(painter, nullptr);
        engine::Graphics::SetPainter(painter.get());
    }
    void TearDown() override {
        engine::Graphics::SetPainter(nullptr);
        BolaFixture::TearDown();
    }
    void Guardar(const std::string& nombre) {
        const auto carpeta = std::filesystem::path(testing::TempDir()) / "g041_snapshots";
        std::filesystem::create_directories(carpeta);
        const auto archivo = carpeta / (nombre + ".png");
        ASSERT_TRUE(painter->SavePng(archivo.string()));
        std::cout << "snapshot: " << archivo.string() << "\n";
    }
    engine::UiRect Rect(engine::GameObject* go) {
        return go ? go->GetComponent<engine::RectTransform>()->screenRect() : engine::UiRect{};
    }
    std::unique_ptr<engine::SdlPainter> painter;
};

TEST_F(BolaSnapshotTest, SixBallsMidRaceReadAtAGlance) {
    G041_BolaSaltarina& juego = Device(6);
    ASSERT_FALSE(CorrerHasta(
        [&] {
            Pilotar();
            return !juego.jugando;
        },
        4.f));
    Guardar("device_6_level1");
    std::vector<engine::UiRect> controles = {Rect(engine::GameObject::Find("MenuJuegos/BotonPausa"))};
    const ControlBotones& botones = *juego.controlBotones;
    for (int k = 0; k < 6; ++k) {
        Boton* boton = botones.BotonDeAsiento(botones.PosicionBoton(k));
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->gameObject().activeInHierarchy());
        controles.push_back(Rect(&boton->gameObject()));
    }
    const engine::Camera& camara = *juego.cameraMain;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const engine::Vector3 centro = Bola(k).transform().position();
        // The ball's top and bottom as well as its centre.
        for (float dy : {-0.5f, 0.f, 0.5f}) {
            const engine::Vector3 p = camara.WorldToScreenPoint(centro + engine::Vector3(0, dy, 0));
            EXPECT_GT(p.x, 0.f);
            EXPECT_LT(p.x, 1280.f);
            EXPECT_GT(p.y, 0.f);
            EXPECT_LT(p.y, 720.f);
            for (const engine::UiRect& r : controles) EXPECT_FALSE(r.Contains({p.x, p.y}));
        }
    }
}

}  // namespace
}  // namespace N041_BolaSaltarina
