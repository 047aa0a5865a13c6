#pragma once
// A headless world for tests: a fresh empty scene, seeded random, captured log, helpers to step frames.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Random::InitState(12345);
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Test");
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Runs frames of the given length (one 60th of a second by default).
    void StepFrames(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine::Engine::Tick(dt);
    }
    // Runs whole frames until at least this much real time has passed.
    void StepSeconds(float seconds, float dt = kFrame) {
        const int frames = int(seconds / dt + 0.5f);
        StepFrames(frames < 1 ? 1 : frames, dt);
    }
    engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }

    engine::LogCapture log;
};

}  // namespace testing_support
