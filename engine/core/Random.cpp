/*
 * Draws random values from four 32-bit words of state. Seed fills them, NextUInt advances them,
 * and the ranges, shapes and GUIDs are built on NextUInt, so an extra draw anywhere shifts what
 * comes after it. Shared holds one process-wide instance that starts from seed 1 and returns to it
 * on ProcessState::ResetAll.
 */
#include "engine/core/Random.h"

#include "engine/core/ProcessState.h"

#include <cmath>

namespace engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, because shifting a 32-bit value by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    std::uint64_t a = SplitMix(mix);
    std::uint64_t b = SplitMix(mix);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would make every later draw zero, since NextUInt only shifts, rotates and
    // xors it.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0)
        _state[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (min == max)
        return min;
    // Mirrors the exclusive end: Range(5, 2) becomes 3 + Range(0, 3), giving 3, 4 or 5.
    if (min > max)
        return max + 1 + Range(0, min - max);
    // Taken in 64 bits, because max - min can exceed int. For a span of 6, limit is 4294967292 and
    // the top four draws are redrawn.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // 24 bits over [0, 2^24 - 1] so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    if (min > max)
        std::swap(min, max);
    return min + (max - min) * value();
}

// Points of the square are redrawn until one lands in the circle, which keeps the spread even; the
// number of draws per call varies.
Vec2 Random::insideUnitCircle() {
    while (true) {
        Vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f)
            return point;
    }
}

Vec3 Random::insideUnitSphere() {
    while (true) {
        Vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f)
            return point;
    }
}

Vec3 Random::onUnitSphere() {
    while (true) {
        Vec3 point = insideUnitSphere();
        float length = glm::length(point);
        // A vector near zero would lose its direction to rounding, or divide by zero, when scaled
        // to length 1.
        if (length > 1e-3f)
            return point / length;
    }
}

std::string Random::NewGuid() {
    static const char* digits = "0123456789abcdef";
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& character : text) {
        if (character == 'x') {
            character = digits[NextUInt() & 15u];
        } else if (character == 'y') {
            // The top two bits are fixed at 10, so this digit is 8, 9, a or b.
            character = digits[8 + (NextUInt() & 3u)];
        }
    }
    return text;
}

Random& Random::Shared() {
    static Random shared(1);
    return shared;
}

namespace {
[[maybe_unused]] const bool kSharedResets = ProcessState::Register([] { Random::Shared().Seed(1); });
}  // namespace

}  // namespace engine
