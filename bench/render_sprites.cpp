// Drawing cost of a busy frame: 2,000 sprites and 200 world texts into a 1280 x 720 offscreen target,
// up to the finished picture (goal: 2.5 ms a frame, the best of five repetitions: the "_best" row).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/sdl/SdlPainter.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kTexts = 200;

// Builds the crowded scene and installs drawing into an offscreen target; undone on destruction.
struct CrowdedScene {
    std::unique_ptr<SdlPainter> painter = SdlPainter::CreateOffscreen(1280, 720);
    std::shared_ptr<RenderSystem> system = std::make_shared<RenderSystem>();
    std::vector<TextMesh*> texts;

    CrowdedScene() {
        Engine::Reset();
        Random::InitState(7);
        Screen::SetSize(1280, 720);
        SceneManager::Register("Bench", [](Scene&) {});
        SceneManager::LoadSceneNow("Bench");
        Engine::AddSystem(system);
        Graphics::SetPainter(painter.get());
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();

        const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Circle,
                                   ShapeKind::Triangle};
        const char* emoji[] = {"🏃", "⚽", "🚗", "⭐"};
        for (int i = 0; i < kSprites; ++i) {
            GameObject* object = GameObject::Create("sprite");
            object->transform().SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.8f, 4.8f), 0});
            object->transform().SetRotation(Quat::Euler(0, 0, Random::Range(0.f, 360.f)));
            auto* renderer = object->AddComponent<SpriteRenderer>();
            const float size = Random::Range(0.3f, 1.2f);
            // One sprite in ten is an emoji picture, the rest are shapes.
            renderer->sprite = i % 10 == 0 ? Sprite::Emoji(emoji[i % 4], size)
                                           : Sprite::Shape(kinds[i % 4], {size, size * 0.8f},
                                                           Color(Random::value(), Random::value(), Random::value(), 1));
            renderer->sortingOrder = Random::Range(0, 10);
        }
        for (int i = 0; i < kTexts; ++i) {
            GameObject* object = GameObject::Create("text");
            object->transform().SetPosition({Random::Range(-8.f, 8.f), Random::Range(-4.5f, 4.5f), 0});
            auto* text = object->AddComponent<TextMesh>();
            text->text = "Jugador " + std::to_string(i % 8 + 1);
            text->size = 0.4f;
            text->sortingLayerName = "Frente-1";
            texts.push_back(text);
        }
    }
    ~CrowdedScene() {
        Graphics::SetPainter(nullptr);
        Engine::RemoveSystem(system.get());
        Engine::Reset();
    }
};

void BM_DrawCrowdedFrame(benchmark::State& state) {
    CrowdedScene scene;
    Engine::Tick(1.f / 60.f);  // fonts opened and glyphs cached once
    scene.painter->Finish();
    for (auto _ : state) {
        Engine::Tick(1.f / 60.f);
        scene.painter->Finish();
    }
    state.counters["sprites"] = kSprites;
    state.counters["texts"] = kTexts;
    state.counters["goal_ms"] = 2.5;
}
double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
BENCHMARK(BM_DrawCrowdedFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("best", Best);

// Scores that change every frame: each text is rendered anew instead of coming from the cache.
void BM_DrawCrowdedFrameChangingTexts(benchmark::State& state) {
    CrowdedScene scene;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < scene.texts.size(); ++i) scene.texts[i]->text = std::to_string(frame * 1000 + int(i));
        Engine::Tick(1.f / 60.f);
        scene.painter->Finish();
    }
}
BENCHMARK(BM_DrawCrowdedFrameChangingTexts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("best", Best);

}  // namespace

BENCHMARK_MAIN();
