#pragma once
// A headless world with the render system installed, drawing into a recording painter,
// and a main camera at the origin looking at the 1280 x 720 screen.
#include <memory>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/RecordingPainter.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        system_ = std::make_shared<engine::RenderSystem>();
        engine::Engine::AddSystem(system_);
        engine::Graphics::SetPainter(&painter);
        engine::GameObject* cameraObject = Make("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        engine::Graphics::SetPainter(nullptr);
        engine::Engine::RemoveSystem(system_.get());
        EngineFixture::TearDown();
    }
    // Draws one frame and returns what was painted.
    const std::vector<PaintCall>& DrawFrame() {
        painter.calls.clear();
        StepFrames(1);
        return painter.calls;
    }

    RecordingPainter painter;
    engine::Camera* camera = nullptr;

private:
    std::shared_ptr<engine::RenderSystem> system_;
};

}  // namespace testing_support
