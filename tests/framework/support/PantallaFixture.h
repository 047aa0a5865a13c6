#pragma once
// A 1920x1080 touch screen with the UI installed (one canvas unit per pixel) in the run's first scene,
// with helpers to put fingers on widgets.
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace testing_support {

class PantallaFixture : public GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::UiSystem::Install();
        engine::Screen::SetSize(1920, 1080);
        // The first scene comes first: loading it later would unload the canvas.
        Arrancar();
        canvas = engine::Canvas::Create("Canvas");
    }
    void TearDown() override {
        GlobalesFixture::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    static engine::Vector2 Centro(const engine::GameObject& objeto) {
        return objeto.GetComponent<engine::RectTransform>()->screenCenter();
    }
    // Each finger change is one frame, as the window delivers it.
    void Bajar(int dedo, engine::Vector2 en) {
        engine::Input::FingerDown(dedo, en);
        StepFrames(1);
    }
    void Mover(int dedo, engine::Vector2 a) {
        engine::Input::FingerMove(dedo, a);
        StepFrames(1);
    }
    void Subir(int dedo, engine::Vector2 en) {
        engine::Input::FingerUp(dedo, en);
        StepFrames(1);
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
