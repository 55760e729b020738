#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

// The one seedable random source of the game (xoshiro128**). Integer ranges
// exclude the upper end; float ranges include both ends. The same seed gives
// the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();

    // [min, max); min when min == max; (max, min] when min > max.
    int Range(int min, int max);
    // [min, max], inclusive; bounds swapped when min > max.
    float Range(float min, float max);
    // [0, 1], inclusive.
    float value();
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    // A version-4 GUID text, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    std::string NewGuid();

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int index = static_cast<int>(items.size()) - 1; index > 0; --index) {
            std::swap(items[index], items[Range(0, index + 1)]);
        }
    }

    // The process-wide source every game draw goes through.
    static Random& Shared();

private:
    std::uint32_t _state[4] = {};
};

}  // namespace engine
