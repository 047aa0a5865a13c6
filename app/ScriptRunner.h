#pragma once
// Timed input from a file, one JSON object a line, fed each frame through the input injection calls.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Types.h"

namespace engine {
class GameObject;
}

namespace app {

class ScriptRunner : public engine::EngineSystem {
public:
    // Runs one step of the script; returns an error text, or empty when the step is fine.
    using Action = std::function<std::string(const nlohmann::json& step)>;
    // Finds the screen point (pixels, y up) at the centre of an object, if it is on screen.
    using Locator = std::function<std::optional<engine::Vector2>(engine::GameObject&)>;

    // A line holds one small step; a script a few thousand of them.
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr const char* kBuiltInActions[] = {"wait", "wait_seconds", "down", "move", "up",
                                                      "tap", "key_down", "key_up", "axis"};

    ScriptRunner();
    // Reads and checks every line; on failure returns "line N: reason" and keeps nothing.
    std::string Load(const std::string& text);
    // The same for a file; a folder, a file that cannot be read or one over the size cap is refused.
    std::string LoadFile(const std::string& path);
    // What a step's problem does: logged as the run goes on, or the run stops with it (exit status 2).
    enum class Problem { Logged, Fatal };
    // Extra step kinds, keyed by the JSON member that names them (seat buttons, sticks...). A step whose
    // `ready` says no waits, and the script with it, frame after frame until it says yes (at most
    // kMostReadyWaitFrames, then it runs anyway and reports what it finds).
    void AddAction(const std::string& member, Action action, Problem problem = Problem::Logged,
                   std::function<bool()> ready = {});
    static constexpr long kMostReadyWaitFrames = 120;
    void SetLocator(Locator locator) { locator_ = std::move(locator); }

    int order() const override { return -200; }
    void BeginFrame() override;
    bool finished() const { return next_ >= steps_.size() && waitFrames_ == 0 && !pendingTapUp_; }
    // Errors met while running (a tap on an object that is not there); logged as they happen.
    const std::vector<std::string>& runtimeErrors() const { return runtimeErrors_; }
    // The problem that stopped the run, if a step's problem was fatal.
    const std::optional<std::string>& fatalError() const { return fatalError_; }

private:
    std::string CheckStep(const nlohmann::json& step) const;
    // Parses and checks one line into `step`; empty, or why the line is refused.
    std::string CheckLine(const std::string& line, nlohmann::json& step) const;
    void Execute(const nlohmann::json& step, size_t line);

    std::vector<std::pair<size_t, nlohmann::json>> steps_;
    struct ExtraAction {
        Action action;
        Problem problem = Problem::Logged;
        std::function<bool()> ready;
    };
    // The extra action a step names, if any.
    const ExtraAction* ActionOf(const nlohmann::json& step) const;

    std::map<std::string, ExtraAction> actions_;
    long readyWaitFrames_ = 0;
    Locator locator_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    std::optional<engine::Vector2> pendingTapUp_;
    std::vector<std::string> runtimeErrors_;
    std::optional<std::string> fatalError_;
};

}  // namespace app
