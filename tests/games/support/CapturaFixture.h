#pragma once
// A game fixture that paints offscreen at 1280x720 like the real screen, so a test can save the frame
// as PNG for a look (the path is printed) and check what a player needs to see.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

template <class Fixture>
class CapturaFixture : public Fixture {
protected:
    static constexpr int kAncho = 1280;
    static constexpr int kAlto = 720;

    // The pictures go to this folder under the test's temporary folder.
    explicit CapturaFixture(std::string carpeta) : carpeta_(std::move(carpeta)) {}

    void SetUp() override {
        Fixture::SetUp();
        engine::RenderSystem::Install();
        painter = engine::SdlPainter::CreateOffscreen(kAncho, kAlto);
        ASSERT_NE(painter, nullptr);
        engine::Graphics::SetPainter(painter.get());
    }
    void TearDown() override {
        engine::Graphics::SetPainter(nullptr);
        Fixture::TearDown();
    }

    // Saves the frame painted so far as `nombre`.png.
    void Guardar(const std::string& nombre) {
        const auto carpeta = std::filesystem::path(testing::TempDir()) / carpeta_;
        std::filesystem::create_directories(carpeta);
        const auto archivo = carpeta / (nombre + ".png");
        ASSERT_TRUE(painter->SavePng(archivo.string()));
        std::cout << "snapshot: " << archivo.string() << "\n";
    }
    // Where an interface object stands on the screen; empty for none.
    static engine::UiRect Rect(engine::GameObject* go) {
        return go ? go->GetComponent<engine::RectTransform>()->screenRect() : engine::UiRect{};
    }

    // Checks that a world point, and the points alto above and below it, land on the screen and
    // clear of every control.
    static void EnPantallaYLibre(const engine::Camera& camara, const engine::Vector3& centro, float alto,
                                 const std::vector<engine::UiRect>& controles) {
        for (float dy : {-alto, 0.f, alto}) {
            const engine::Vector3 p = camara.WorldToScreenPoint(centro + engine::Vector3(0, dy, 0));
            EXPECT_GT(p.x, 0.f);
            EXPECT_LT(p.x, float(kAncho));
            EXPECT_GT(p.y, 0.f);
            EXPECT_LT(p.y, float(kAlto));
            for (const engine::UiRect& r : controles) EXPECT_FALSE(r.Contains({p.x, p.y}));
        }
    }

    std::unique_ptr<engine::SdlPainter> painter;

private:
    std::string carpeta_;
};

}  // namespace testing_support
