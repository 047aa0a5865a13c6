#include "app/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace app {
namespace {
using nlohmann::json;

bool IsPoint(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}
engine::Vector2 Point(const json& value) { return {value[0].get<float>(), value[1].get<float>()}; }
int Finger(const json& step) { return step.value("finger", 0); }
}  // namespace

ScriptRunner::ScriptRunner() = default;

void ScriptRunner::AddAction(const std::string& member, Action action) { actions_[member] = std::move(action); }

std::string ScriptRunner::CheckStep(const json& step) const {
    if (!step.is_object()) return "a step is a JSON object";
    if (step.contains("finger") && !step["finger"].is_number_integer()) return "\"finger\" must be a whole number";
    if (step.contains("wait")) {
        if (!step["wait"].is_number_integer() || step["wait"].get<long>() < 0) return "\"wait\" needs frames, 0 or more";
        return {};
    }
    if (step.contains("wait_seconds")) {
        if (!step["wait_seconds"].is_number() || step["wait_seconds"].get<double>() < 0)
            return "\"wait_seconds\" needs seconds, 0 or more";
        return {};
    }
    for (const char* member : {"down", "move", "up"}) {
        if (step.contains(member)) return IsPoint(step[member]) ? "" : std::string("\"") + member + "\" needs [x, y]";
    }
    if (step.contains("tap")) return step["tap"].is_string() ? "" : "\"tap\" needs an object name or path";
    for (const char* member : {"key_down", "key_up"}) {
        if (step.contains(member)) {
            if (!step[member].is_string() || engine::Input::KeyFromName(step[member]) == engine::KeyCode::None)
                return std::string("\"") + member + "\" needs a key name such as \"space\" or \"a\"";
            return {};
        }
    }
    if (step.contains("axis")) {
        if (!step["axis"].is_string() || !step.contains("value") || !step["value"].is_number())
            return "\"axis\" needs a name and a \"value\"";
        return {};
    }
    for (const auto& [member, action] : actions_)
        if (step.contains(member)) return {};
    return "unknown step " + step.dump();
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
        try {
            step = json::parse(line);
        } catch (const json::exception&) {
            steps_.clear();
            return std::to_string(number) + ": not a JSON object";
        }
        if (std::string problem = CheckStep(step); !problem.empty()) {
            steps_.clear();
            return std::to_string(number) + ": " + problem;
        }
        steps_.push_back({number, std::move(step)});
    }
    return {};
}

std::string ScriptRunner::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "0: cannot open " + path;
    std::stringstream text;
    text << in.rdbuf();
    return Load(text.str());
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
        for (const auto& [member, action] : actions_) {
            if (!step.contains(member)) continue;
            if (std::string problem = action(step); !problem.empty()) report(problem);
            return;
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
    while (next_ < steps_.size() && waitFrames_ == 0 && !pendingTapUp_) {
        const auto& [line, step] = steps_[next_++];
        Execute(step, line);
    }
    if (waitFrames_ > 0) --waitFrames_;  // this frame is the first frame of the wait
}

}  // namespace app
