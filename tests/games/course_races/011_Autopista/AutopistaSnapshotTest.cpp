// The race painted offscreen at 1280x720 in both modes, saved as PNG for a look, and checked for what
// a player needs to see: every crosser inside the view and clear of the seat buttons and the pause
// button, the Single step counter shown, the Device one hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "framework/controls/ControlBotones.h"
#include "games/course_races/011_Autopista/G011_Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/course_races/011_Autopista/AutopistaFixture.h"

namespace N011_Autopista {
namespace {

class AutopistaSnapshotTest : public AutopistaFixture {
protected:
    void SetUp() override {
        AutopistaFixture::SetUp();
        engine::RenderSystem::Install();
        painter = engine::SdlPainter::CreateOffscreen(1280, 720);
        ASSERT_NE(painter, nullptr);
        engine::Graphics::SetPainter(painter.get());
    }
    void TearDown() override {
        engine::Graphics::SetPainter(nullptr);
        AutopistaFixture::TearDown();
    }
    void Guardar(const std::string& nombre) {
        const auto carpeta = std::filesystem::path(testing::TempDir()) / "g011_snapshots";
        std::filesystem::create_directories(carpeta);
        const auto archivo = carpeta / (nombre + ".png");
        ASSERT_TRUE(painter->SavePng(archivo.string()));
        std::cout << "snapshot: " << archivo.string() << "\n";
    }
    // Every crosser on the screen and under no control of the interface.
    void CrucesVisibles(const std::vector<engine::UiRect>& controles) {
        const engine::Camera& camara = *Juego().camara;
        for (JugadorAutopista* j : engine::Engine::FindObjectsOfType<JugadorAutopista>()) {
            const engine::Vector3 p = camara.WorldToScreenPoint(j->transform().position());
            SCOPED_TRACE(j->gameObject().name);
            EXPECT_GT(p.x, 0.f);
            EXPECT_LT(p.x, 1280.f);
            EXPECT_GT(p.y, 0.f);
            EXPECT_LT(p.y, 720.f);
            for (const engine::UiRect& r : controles) EXPECT_FALSE(r.Contains({p.x, p.y}));
        }
    }
    engine::UiRect Rect(const std::string& ruta) {
        engine::GameObject* go = engine::GameObject::Find(ruta);
        EXPECT_NE(go, nullptr) << ruta;
        return go ? go->GetComponent<engine::RectTransform>()->screenRect() : engine::UiRect{};
    }
    std::unique_ptr<engine::SdlPainter> painter;
};

TEST_F(AutopistaSnapshotTest, DeviceFourHumansAndTwoBotsReadAtAGlance) {
    G011_Autopista& juego = Device(4, 2);
    StepSeconds(1.f);
    Guardar("device_4_2");
    EXPECT_FALSE(juego.singleMetrosGO->activeInHierarchy());
    std::vector<engine::UiRect> controles = {Rect("MenuJuegos/BotonPausa")};
    const ControlBotones& botones = *G011_Device::instance->controlBotones;
    for (int k = 0; k < 4; ++k) {
        Boton* boton = botones.BotonDeAsiento(botones.PosicionBoton(k));
        ASSERT_NE(boton, nullptr);
        EXPECT_TRUE(boton->gameObject().activeInHierarchy());
        controles.push_back(boton->GetComponent<engine::RectTransform>()->screenRect());
    }
    CrucesVisibles(controles);
}

TEST_F(AutopistaSnapshotTest, SingleCounterAndCrossersReadAtAGlance) {
    G011_Autopista& juego = Single(5, 3);
    StepSeconds(0.9f);
    Guardar("single_level3");
    EXPECT_TRUE(Jugador(0)->gameObject().activeInHierarchy());
    EXPECT_TRUE(juego.singleMetrosGO->activeInHierarchy());
    EXPECT_EQ(juego.textMetros->text, "0 / 150");
    CrucesVisibles({Rect("MenuJuegos/BotonPausa"), Rect("Canvas/SingleMetros")});
}

}  // namespace
}  // namespace N011_Autopista
