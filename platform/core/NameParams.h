#pragma once
// Numbers carried in object names: "2.5,3,1_Floor" holds the fields 2.5, 3 and 1 before the first underscore.
// Reading a field allocates nothing, so games may read them every step.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NameParams {
public:
    // The comma-separated fields before the first underscore; a field that does not read is 0.
    static std::vector<float> Fields(std::string_view name);
    // Field at index; 0 when the name has fewer fields.
    static float Field(std::string_view name, size_t index);
    // A whole text read as a number with a point as decimal mark; false when it does not read.
    static bool TryParseFloat(std::string_view text, float& value);
    static bool TryParseInt(std::string_view text, int& value);
};

}  // namespace engine
