/*
 * Guards the JSON parser with a scan that uses no recursion and rejects text nested too deeply
 * before any value is built.
 */
#include "platform/prefs/LimitedJson.h"

namespace engine {

// Brackets inside strings do not count: [{"a":"[["}] has depth 2.
int LimitedJson::Depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closers must not take the depth below zero, or later openers would be
            // undercounted.
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> LimitedJson::Parse(std::string_view text, std::string* problem) {
    if (Depth(text) > kMaxDepth) {
        if (problem) *problem = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (problem) *problem = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
