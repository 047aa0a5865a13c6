#pragma once
// One analytics event: its name and its named parameters in the order they were added.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A parameter value is either a text or an integer.
using AnalyticsValue = std::variant<std::string, int>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    AnalyticsEvent& Add(std::string parameter, std::string value) {
        parameters.push_back({std::move(parameter), AnalyticsValue(std::move(value))});
        return *this;
    }
    AnalyticsEvent& Add(std::string parameter, int value) {
        parameters.push_back({std::move(parameter), AnalyticsValue(value)});
        return *this;
    }
    // Keeps a string literal from turning into a bool-like conversion.
    AnalyticsEvent& Add(std::string parameter, const char* value) { return Add(std::move(parameter), std::string(value)); }
    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace engine
