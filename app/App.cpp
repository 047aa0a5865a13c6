#include "app/App.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GlobalState.h"
#include "app/NetworkStart.h"
#include "app/SeatScriptActions.h"
#include "app/ObjectLocator.h"
#include "app/PainterCapture.h"
#include "app/SceneRegistry.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/DataFolders.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Adverts.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/Settings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Url.h"
#include "platform/ui/UiSystem.h"
#include "shell/menus/MenuJuegos.h"

#include <chrono>
#include <thread>

namespace app {
namespace {
constexpr float kHeadlessFrame = 1.f / 60.f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "partygames: %s\n", message.c_str());
    return 2;
}

std::string KnownScenes() {
    std::string list;
    for (const auto& name : engine::SceneManager::RegisteredNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string FirstScene() {
    for (const char* name : {"Inicio", "Demo"})
        if (engine::SceneManager::IsRegistered(name)) return name;
    return "Vacia";
}

// Paints the screen as it stands into the painter: the world, then the interface over it.
void PaintNow(engine::SdlPainter& painter) {
    engine::Graphics::SetPainter(&painter);
    if (auto* render = engine::Engine::FindSystem<engine::RenderSystem>()) render->DrawWorld(painter, engine::Camera::main());
    engine::UiSystem::PaintAll(painter);
    engine::Graphics::SetPainter(nullptr);
}

// Runs fixed 1/60 s frames. With --screenshot only the last picture is written, so only the last frame
// of a counted run is drawn; a run that ends otherwise paints the screen as it stands at its end, and a
// capture for sharing paints it when it is taken.
int RunHeadless(const Options& options) {
    std::unique_ptr<engine::SdlPainter> offscreen;
    if (!options.screenshot.empty()) {
        offscreen = engine::SdlPainter::CreateOffscreen(engine::Screen::width(), engine::Screen::height());
        if (!offscreen) return Fail("cannot make an offscreen picture for --screenshot");
        engine::SdlPainter* painter = offscreen.get();
        ScreenCapture::SetCurrent(std::make_shared<PainterCapture>(*painter, [painter] { PaintNow(*painter); }));
    }
    // Over the network the other peers keep real time, so a headless peer does too.
    const bool paced = NetworkRequested(options);
    bool lastFramePainted = false;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        const bool lastFrame = offscreen && frame == options.frames - 1;
        engine::Graphics::SetPainter(lastFrame ? offscreen.get() : nullptr);
        engine::Engine::Tick(kHeadlessFrame);
        lastFramePainted = lastFrame;
        if (engine::SceneManager::quitRequested()) break;
        // A client without its host has nothing left to play (said as a warning when it happened).
        if (!NetworkEnded().empty()) break;
        if (paced) std::this_thread::sleep_until(frameStart + std::chrono::duration<float>(kHeadlessFrame));
    }
    int status = NetworkEnded().empty() ? 0 : 2;
    if (offscreen && !lastFramePainted) PaintNow(*offscreen);
    if (offscreen && !offscreen->SavePng(options.screenshot)) status = Fail("cannot write " + options.screenshot);
    ScreenCapture::SetCurrent(nullptr);
    engine::Graphics::SetPainter(nullptr);
    return status;
}

// Runs the window until it is closed, the program quits, or --frames is reached.
int RunWindow(const Options& options) {
    engine::SdlWindow::Options windowOptions;
    windowOptions.frameLogPath = options.frameLog;
    windowOptions.requireDisplay = true;
    auto window = engine::SdlWindow::Open(windowOptions);
    if (!window) return Fail("cannot open a window (no display?); use --headless");
    if (!window->frameLogReady()) return Fail("cannot write " + options.frameLog);
    engine::Graphics::SetPainter(&window->painter());
    ScreenCapture::SetCurrent(std::make_shared<PainterCapture>(window->painter()));
    engine::Url::SetProvider(std::make_shared<engine::SdlUrlOpener>());
    engine::AudioSystem::Install(std::make_unique<engine::SdlAudioDevice>());
    engine::SdlClock clock;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (window->PumpEvents()) break;
        const float dt = clock.Lap();
        engine::Engine::Tick(dt > 0.25f ? 0.25f : dt);
        window->Present();
        if (engine::SceneManager::quitRequested()) break;
    }
    int status = 0;
    if (!options.screenshot.empty() && !window->painter().SavePng(options.screenshot))
        status = Fail("cannot write " + options.screenshot);
    if (!window->FinishFrameLog()) status = Fail("cannot write " + options.frameLog);
    ScreenCapture::SetCurrent(nullptr);
    engine::Graphics::SetPainter(nullptr);
    return status;
}

// Everything that needs the engine's systems; the caller resets the engine on every way out.
int RunWithEngine(const Options& options) {
    engine::InputSystem::Install();
    engine::RenderSystem::Install();
    engine::UiSystem::Install();
    RegisterScenes();

    const std::string scene = options.scene.empty() ? FirstScene() : options.scene;
    if (!engine::SceneManager::IsRegistered(scene))
        return Fail("unknown scene '" + scene + "'; known scenes: " + KnownScenes());

    std::shared_ptr<ScriptRunner> script;
    if (!options.script.empty()) {
        script = std::make_shared<ScriptRunner>();
        script->SetLocator(LocateOnScreen);
        AddSeatActions(*script);
        if (std::string problem = script->LoadFile(options.script); !problem.empty())
            return Fail("script " + options.script + ": " + problem);
        engine::Engine::AddSystem(script);
    }
    // A headless run shows no advert card whether or not it draws a picture, so a scripted run
    // behaves the same with and without --screenshot: an advert counts as watched at once.
    if (options.headless) engine::Adverts::SetProvider(std::make_shared<engine::LocalAdverts>(engine::AdvertCardMaker{}));

    if (std::string problem; !PrepareGlobalState(options, problem)) return Fail(problem);
    if (std::string problem = PrepareNetwork(options); !problem.empty()) {
        StopNetwork();
        return Fail(problem);
    }
    engine::SceneManager::LoadSceneNow(scene);
    StartNetwork(options);
    const int status = options.headless ? RunHeadless(options) : RunWindow(options);
    // A script step that cannot be taken (a seat handed to a game without a bot) fails the run.
    if (script && script->fatalError()) return Fail(*script->fatalError());
    return status;
}
}  // namespace

int Run(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) return Fail(parsed.error);
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (options.headless && !options.frameLog.empty()) return Fail("--frame-log times window frames; drop --headless");
    if (!options.dataDir.empty()) engine::DataFolders::SetData(options.dataDir);
    engine::PlayerPrefs::Unload();
    engine::Settings::Unload();
    // A data folder named on the command line must be usable; the default one only costs the saves.
    if (std::string problem = engine::DataFolders::PrepareData(); !problem.empty()) {
        if (!options.dataDir.empty()) return Fail("--data-dir: " + problem);
        std::fprintf(stderr, "partygames: %s; nothing will be saved\n", problem.c_str());
    }
    if (options.seed) engine::Random::InitState(*options.seed);
    else engine::Random::InitFromEntropy();
    if (options.headless) engine::Log::SetMinimumEchoLevel(engine::LogLevel::Warning);
    // Headless runs report each game end as one JSON line on standard output, and end there.
    shell::MenuJuegos::SetHeadlessReport(options.headless, options.keepRunning);

    const int status = RunWithEngine(options);
    engine::Engine::Reset();
    StopNetwork();
    engine::Adverts::ResetProvider();
    return status;
}

}  // namespace app
