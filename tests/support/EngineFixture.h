#pragma once
// A headless world for tests: a fresh empty scene, seeded random, captured log, a temporary data folder
// (preferences start empty), and helpers to step frames.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        dataFolder = std::filesystem::temp_directory_path() /
                     ("partygames-test-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataFolder);
        engine::DataFolders::SetData(dataFolder / "data");
        engine::DataFolders::SetCache(dataFolder / "cache");
        engine::PlayerPrefs::Unload();
        engine::Engine::Reset();
        engine::Random::InitState(12345);
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("Test");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::Unload();
        engine::DataFolders::ResetToDefaults();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    // Simulates a restart of the program for what it saved: the next read goes to the file.
    void RestartPreferences() { engine::PlayerPrefs::Unload(); }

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
    std::filesystem::path dataFolder;
};

}  // namespace testing_support
