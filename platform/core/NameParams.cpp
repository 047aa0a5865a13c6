/*
 * Reads numbers out of object names without depending on the locale. Fields and Field cut the name
 * at its first underscore, split the rest at commas and pass each piece through FieldValue, which
 * turns a failed parse into 0. The two parsers share the same trimming and accept a piece only if
 * all of it is a number.
 */
#include "platform/core/NameParams.h"

#include <charconv>

namespace engine {
namespace {
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The text without spaces around it or a leading plus; empty when nothing is left.
std::string_view Number(std::string_view text) {
    std::string_view trimmed = Trim(text);
    // from_chars rejects a leading plus, so one is dropped here.
    if (!trimmed.empty() && trimmed[0] == '+') trimmed.remove_prefix(1);
    return trimmed;
}

// The fields part of a name, before its first underscore.
std::string_view Head(std::string_view name) { return name.substr(0, name.find('_')); }

float FieldValue(std::string_view field) {
    float value = 0;
    // The result decides, not value: a failed parse such as "2.5x" may already have stored 2.5.
    return NameParams::TryParseFloat(field, value) ? value : 0.f;
}
}  // namespace

bool NameParams::TryParseFloat(std::string_view text, float& value) {
    const std::string_view number = Number(text);
    if (number.empty()) return false;
    const char* end = number.data() + number.size();
    auto [ptr, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    // Requiring the end rejects trailing text, which from_chars alone would accept.
    return error == std::errc() && ptr == end;
}

bool NameParams::TryParseInt(std::string_view text, int& value) {
    const std::string_view number = Number(text);
    if (number.empty()) return false;
    const char* end = number.data() + number.size();
    auto [ptr, error] = std::from_chars(number.data(), end, value);
    // "2.5" fails here because reading stops at the point; a number too large for int fails
    // through the error code.
    return error == std::errc() && ptr == end;
}

std::vector<float> NameParams::Fields(std::string_view name) {
    const std::string_view head = Head(name);
    std::vector<float> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = head.find(',', start);
        // Without a further comma the count is npos, which takes the rest. An empty name therefore
        // still gives one field, 0.
        fields.push_back(FieldValue(head.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

float NameParams::Field(std::string_view name, size_t index) {
    const std::string_view head = Head(name);
    size_t start = 0;
    // Walks the commas instead of building a vector: in "2.5,3,1_Floor", index 1 starts at 4, ends
    // at the comma at 5 and reads 3.
    for (size_t i = 0;; ++i) {
        const size_t comma = head.find(',', start);
        if (i == index) return FieldValue(head.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return 0.f;
        start = comma + 1;
    }
}

}  // namespace engine
