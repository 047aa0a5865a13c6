#include "platform/core/NameParams.h"

#include <charconv>

namespace engine {
namespace {
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

bool NameParams::TryParseFloat(const std::string& text, float& value) {
    std::string trimmed = Trim(text);
    if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
    if (trimmed.empty()) return false;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, error] = std::from_chars(trimmed.data(), end, value, std::chars_format::general);
    return error == std::errc() && ptr == end;
}

bool NameParams::TryParseInt(const std::string& text, int& value) {
    std::string trimmed = Trim(text);
    if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
    if (trimmed.empty()) return false;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, error] = std::from_chars(trimmed.data(), end, value);
    return error == std::errc() && ptr == end;
}

std::vector<float> NameParams::Fields(const std::string& name) {
    const std::string head = name.substr(0, name.find('_'));
    std::vector<float> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = head.find(',', start);
        float value = 0;
        if (!TryParseFloat(head.substr(start, comma == std::string::npos ? std::string::npos : comma - start), value))
            value = 0;
        fields.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

float NameParams::Field(const std::string& name, size_t index) {
    const auto fields = Fields(name);
    return index < fields.size() ? fields[index] : 0.f;
}

}  // namespace engine
