#pragma once
// Reading JSON that comes from outside the program (scripts, preference and settings files, stored
// records) with a cap on nesting: a deeply nested text would otherwise exhaust the stack when it is
// printed, copied or freed. The depth is counted by a flat scan before anything is parsed.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class LimitedJson {
public:
    // Far beyond anything the program writes (its deepest record is two levels).
    static constexpr int kMaxDepth = 32;

    // The deepest nesting of arrays and objects in the text, counted up to limit + 1 (no further).
    static int Depth(std::string_view text, int limit = kMaxDepth);
    // The parsed value, or nothing with the reason in `problem`: nested too deep, or not JSON.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* problem = nullptr);
};

}  // namespace engine
