#include "app/App.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/DataFolders.h"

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

int RunHeadless(const Options& options, ScriptRunner* script) {
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        engine::Engine::Tick(kHeadlessFrame);
        if (engine::SceneManager::quitRequested()) break;
    }
    (void)script;
    return 0;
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
    if (!options.dataDir.empty()) engine::DataFolders::SetData(options.dataDir);
    if (options.seed) engine::Random::InitState(*options.seed);
    else engine::Random::InitFromEntropy();
    if (options.headless) engine::Log::SetMinimumEchoLevel(engine::LogLevel::Warning);

    engine::InputSystem::Install();
    RegisterScenes();

    const std::string scene = options.scene.empty() ? FirstScene() : options.scene;
    if (!engine::SceneManager::IsRegistered(scene))
        return Fail("unknown scene '" + scene + "'; known scenes: " + KnownScenes());

    std::shared_ptr<ScriptRunner> script;
    if (!options.script.empty()) {
        script = std::make_shared<ScriptRunner>();
        if (std::string problem = script->LoadFile(options.script); !problem.empty())
            return Fail("script " + options.script + " line " + problem);
        engine::Engine::AddSystem(script);
    }

    if (!options.headless) return Fail("the window is not available in this build yet; use --headless");

    engine::SceneManager::LoadSceneNow(scene);
    const int status = RunHeadless(options, script.get());
    engine::Engine::Reset();
    return status;
}

}  // namespace app
