/*
 * Converts colors between float channels, hex text and packed bytes, and blends them. Parsing goes
 * through bytes, while packing clamps, so overshooting channels are lost there.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::uint8_t ToByte(float value) {
    // Rounds to nearest: 0.5 gives 127.5 and so 128, where a plain cast would give 127.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // Alpha starts opaque and stays so for six digits.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t index = 0; index < text.size(); index += 2) {
        const int high = HexDigit(text[index]);
        const int low = HexDigit(text[index + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "1A" gives 1 * 16 + 10 = 26.
        bytes[index / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::uint32_t Color::ToRgba8() const {
    // Red takes the lowest byte, so opaque red packs to 0xFF0000FF.
    return static_cast<std::uint32_t>(ToByte(r)) | (static_cast<std::uint32_t>(ToByte(g)) << 8) |
           (static_cast<std::uint32_t>(ToByte(b)) << 16) | (static_cast<std::uint32_t>(ToByte(a)) << 24);
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
