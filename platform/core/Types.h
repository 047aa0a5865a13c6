/*
 * Gives the engine's modules common names for the glm vector and quaternion types, and a colour
 * value type with float channels. Colours are plain values: WithAlpha and the operators return new
 * ones and leave their operands unchanged.
 */
#pragma once
// Vector, rotation and colour types shared by every engine module.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

// Colour with float channels in [0, 1].
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}
    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        // Dividing by 255 maps the byte ends exactly to 0 and 1; a byte of 51 gives 0.2.
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channels are compared exactly, so colours that differ by rounding are unequal.
    bool operator==(const Color&) const = default;
    // Alpha is multiplied as well, so tinting with a half-transparent colour halves the opacity.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(const Color& from, const Color& to, float t);
    uint8_t rByte() const;
    uint8_t gByte() const;
    uint8_t bByte() const;
    uint8_t aByte() const;
};

}  // namespace engine
