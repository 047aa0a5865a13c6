/*
 * Turns a text with one JSON object a line into a checked list of steps, then plays that list as
 * finger, key and axis input while frames go by. Loading checks every line first, so playback can
 * read members without testing their types again. Each frame BeginFrame resumes at next_ and runs
 * steps until a wait, a tap or an unready step holds it back. Extra actions must be added before
 * loading, because a member nobody has registered is refused as an unknown step.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/LimitedJson.h"

namespace app {
namespace {
using nlohmann::json;

bool IsPoint(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}
// Call only after IsPoint has accepted the value: get<float> throws on an element that is not a
// number.
engine::Vector2 Point(const json& value) { return {value[0].get<float>(), value[1].get<float>()}; }
int Finger(const json& step) { return step.value("finger", 0); }

// The start of a bad line for a message: never more than 80 characters of it.
std::string Quote(const std::string& line) {
    constexpr size_t kShown = 80;
    // A line of exactly 80 passes whole; one of 81 becomes its first 80 plus three dots.
    return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}
}  // namespace

ScriptRunner::ScriptRunner() = default;

// Adding the same member again replaces the earlier entry. A member that repeats a built-in name
// would be counted twice by CheckStep, and its steps refused.
void ScriptRunner::AddAction(const std::string& member, Action action, Problem problem, std::function<bool()> ready) {
    actions_[member] = {std::move(action), problem, std::move(ready)};
}

// Null means a built-in step. CheckStep lets only one action through, so the first match is the
// sole one.
const ScriptRunner::ExtraAction* ScriptRunner::ActionOf(const json& step) const {
    for (const auto& [member, entry] : actions_)
        if (step.contains(member)) return &entry;
    return nullptr;
}

std::string ScriptRunner::CheckStep(const json& step) const {
    if (!step.is_object()) return "a step is a JSON object";
    // Exactly one action a line: a second one would be silently dropped.
    std::vector<std::string> named;
    // Built-in names are collected before the extra ones, which fixes the order in the "two
    // actions" message.
    for (const char* member : kBuiltInActions)
        if (step.contains(member)) named.push_back(member);
    for (const auto& entry : actions_)
        if (step.contains(entry.first)) named.push_back(entry.first);
    if (named.empty()) return "unknown step";
    if (named.size() > 1) return "two actions in one step (\"" + named[0] + "\" and \"" + named[1] + "\")";
    if (step.contains("finger") && !step["finger"].is_number_integer()) return "\"finger\" must be a whole number";
    const std::string& action = named[0];
    if (action == "wait") {
        if (!step["wait"].is_number_integer() || step["wait"].get<long>() < 0) return "\"wait\" needs frames, 0 or more";
    } else if (action == "wait_seconds") {
        if (!step["wait_seconds"].is_number() || step["wait_seconds"].get<double>() < 0)
            return "\"wait_seconds\" needs seconds, 0 or more";
    } else if (action == "down" || action == "move" || action == "up") {
        if (!IsPoint(step[action])) return "\"" + action + "\" needs [x, y]";
    } else if (action == "tap") {
        // Only the type is checked; whether the object exists can be known only when the step
        // runs.
        if (!step["tap"].is_string()) return "\"tap\" needs an object name or path";
    } else if (action == "key_down" || action == "key_up") {
        if (!step[action].is_string() || engine::Input::KeyFromName(step[action]) == engine::KeyCode::None)
            return "\"" + action + "\" needs a key name such as \"space\" or \"a\"";
    } else if (action == "axis") {
        if (!step["axis"].is_string() || !step.contains("value") || !step["value"].is_number())
            return "\"axis\" needs a name and a \"value\"";
    }
    // Extra actions match no branch above and arrive here with their values unchecked; their own
    // function judges them during playback.
    return {};
}

std::string ScriptRunner::CheckLine(const std::string& line, json& step) const {
    if (line.size() > kMaxLineBytes) return "longer than " + std::to_string(kMaxLineBytes) + " characters";
    if (line.find('\0') != std::string::npos) return "contains a NUL byte";
    std::string problem;
    std::optional<json> parsed = engine::LimitedJson::Parse(line, &problem);
    if (!parsed) {
        // Too much nesting keeps the parser's own reason; other parse failures get one common
        // message that quotes the line.
        if (engine::LimitedJson::Depth(line) > engine::LimitedJson::kMaxDepth) return problem;
        return "not a JSON object: " + Quote(line);
    }
    step = std::move(*parsed);
    if (std::string refused = CheckStep(step); !refused.empty()) {
        // This compares against the exact text CheckStep returns, so the two strings must change
        // together.
        if (refused == "unknown step") return refused + " " + Quote(line);
        return refused;
    }
    return {};
}

std::string ScriptRunner::Load(const std::string& text) {
    steps_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string line;
    size_t number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        json step;
        if (std::string problem = CheckLine(line, step); !problem.empty()) {
            steps_.clear();
            return "line " + std::to_string(number) + ": " + problem;
        }
        steps_.push_back({number, std::move(step)});
    }
    return {};
}

std::string ScriptRunner::LoadFile(const std::string& path) {
    std::error_code error;
    // Tested first because some platforms let a folder be opened as a stream and fail only on
    // reading.
    if (std::filesystem::is_directory(path, error)) return path + " is a folder, not a script";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open " + path;
    // Read no more than a script can hold, so an endless file (a device) cannot exhaust memory.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer sets the eof and fail bits, which is normal here, so only the
    // bad bit counts as an error.
    if (in.bad()) return "cannot read " + path;
    text.resize(size_t(in.gcount()));
    // The buffer has one byte more than the limit: filling it proves the file is too large, while
    // a file of exactly the limit passes.
    if (text.size() > kMaxFileBytes) return path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return Load(text);
}

void ScriptRunner::Execute(const json& step, size_t line) {
    using engine::Input;
    auto report = [&](const std::string& problem) {
        const std::string message = "script line " + std::to_string(line) + ": " + problem;
        runtimeErrors_.push_back(message);
        engine::Log::Warning(message);
    };
    if (step.contains("wait")) {
        waitFrames_ = step["wait"].get<long>();
    } else if (step.contains("wait_seconds")) {
        // Seconds become frames at 60 a second, rounded to the nearest: 0.5 gives 30, 0.01 gives 1
        // and 0.005 gives 0.
        waitFrames_ = long(std::lround(step["wait_seconds"].get<double>() * 60.0));
    } else if (step.contains("down")) {
        Input::FingerDown(Finger(step), Point(step["down"]));
    } else if (step.contains("move")) {
        Input::FingerMove(Finger(step), Point(step["move"]));
    } else if (step.contains("up")) {
        Input::FingerUp(Finger(step), Point(step["up"]));
    } else if (step.contains("tap")) {
        const std::string path = step["tap"];
        engine::GameObject* target = engine::GameObject::Find(path);
        std::optional<engine::Vector2> point;
        // Without a locator the point stays empty, so the tap is reported just like one on a
        // missing object.
        if (target && locator_) point = locator_(*target);
        if (!point) {
            report("nothing to tap at '" + path + "'");
            return;
        }
        Input::FingerDown(0, *point);
        pendingTapUp_ = point;
    } else if (step.contains("key_down")) {
        Input::KeyDown(Input::KeyFromName(step["key_down"]));
    } else if (step.contains("key_up")) {
        Input::KeyUp(Input::KeyFromName(step["key_up"]));
    } else if (step.contains("axis")) {
        Input::SetAxis(step["axis"], step["value"].get<float>());
    } else {
        if (const ExtraAction* entry = ActionOf(step)) {
            std::string problem = entry->action(step);
            if (problem.empty()) return;
            report(problem);
            // The first fatal problem is kept; later ones are still logged but do not replace it.
            if (entry->problem == Problem::Fatal && !fatalError_) {
                fatalError_ = "script line " + std::to_string(line) + ": " + problem;
                engine::SceneManager::Quit();
            }
        }
    }
}

void ScriptRunner::BeginFrame() {
    if (pendingTapUp_) {
        engine::Input::FingerUp(0, *pendingTapUp_);
        pendingTapUp_.reset();
        return;  // a tap takes two frames: down, then up
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Steps that do not wait share a frame, so several fingers can go down together.
    while (next_ < steps_.size() && waitFrames_ == 0 && !pendingTapUp_) {
        const auto& [line, step] = steps_[next_];
        const ExtraAction* entry = ActionOf(step);
        // An unready step is held for 120 frames and runs on the next one regardless; the count
        // restarts for the step after it.
        if (entry && entry->ready && !entry->ready() && readyWaitFrames_ < kMostReadyWaitFrames) {
            ++readyWaitFrames_;
            return;
        }
        readyWaitFrames_ = 0;
        ++next_;
        Execute(step, line);
    }
    // With "wait" 3 the counter drops to 2 here, then to 1 and 0 on the next two frames, and the
    // following step runs three frames after the wait.
    if (waitFrames_ > 0) --waitFrames_;  // this frame is the first frame of the wait
}

}  // namespace app
