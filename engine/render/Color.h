#pragma once

#include "engine/core/MathUtil.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A linear RGBA color with components in [0, 1] (values outside are kept, so
// emission and tint maths may overshoot before the final clamp on screen).
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // 8-bit channels, alpha 255 unless given.
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA"; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    // Each channel clamped to [0, 1] and scaled to 0..255 (rounded), packed as R, G, B, A bytes.
    std::uint32_t ToRgba8() const;

    bool operator==(const Color&) const = default;
};

// Component-wise blend, t clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);
// Component-wise product (tinting).
inline Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
