#pragma once

#include <vector>

namespace game {

class Platform;

// The values a platform's world corners are made from, bit for bit: every
// local pose from the platform up through what holds it, and its collider's
// shape. Equal bits give equal corners, so whoever works the corners out each
// frame can keep them until the bits change.
struct PlatformShape {
    std::vector<float> bits;

    // Reads the platform's bits; whether they differ from those read before.
    bool Changed(const Platform& platform);
};

}  // namespace game
