#pragma once
// A headless world with the UI installed on a 1920x1080 screen (one canvas unit per pixel), and
// helpers to build widgets and to put fingers on the screen.
#include <string>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

class UiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiSystem::Install();
        engine::Screen::SetSize(1920, 1080);
        canvas = engine::Canvas::Create("Canvas");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    // A widget with an image, its pivot (the centre) at `center` in canvas units from the lower-left corner.
    engine::RectTransform* Widget(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                  engine::Transform* parent = nullptr) {
        auto* rt = engine::RectTransform::Create(name, parent ? parent : &canvas->transform());
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = center;
        rt->sizeDelta = size;
        rt->gameObject().AddComponent<engine::Image>();
        return rt;
    }
    template <class T> T* WidgetWith(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                     engine::Transform* parent = nullptr) {
        return Widget(name, center, size, parent)->gameObject().AddComponent<T>();
    }

    // Each finger call is one frame, as the window would deliver it.
    void Down(int finger, engine::Vector2 at) {
        engine::Input::FingerDown(finger, at);
        StepFrames(1);
    }
    void MoveTo(int finger, engine::Vector2 at) {
        engine::Input::FingerMove(finger, at);
        StepFrames(1);
    }
    void Up(int finger, engine::Vector2 at) {
        engine::Input::FingerUp(finger, at);
        StepFrames(1);
    }
    void Tap(int finger, engine::Vector2 at) {
        Down(finger, at);
        Up(finger, at);
    }
    engine::EventSystem& events() { return *engine::EventSystem::current(); }

    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
