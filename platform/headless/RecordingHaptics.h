#pragma once

#include <vector>

#include "engine/audio/Haptics.h"

namespace platform {

// The headless vibration: nothing shakes, every pattern asked for is kept.
class RecordingHaptics : public engine::Haptics {
public:
    void Play(const engine::HapticPattern& pattern) override { _played.push_back(pattern); }

    const std::vector<engine::HapticPattern>& played() const { return _played; }
    void ClearLog() { _played.clear(); }

private:
    std::vector<engine::HapticPattern> _played;
};

}  // namespace platform
