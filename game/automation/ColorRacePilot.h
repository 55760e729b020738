#pragma once

#include "engine/core/MathUtil.h"

namespace game {

class ColorRaceGameController;
class ColorRacePlayer;
struct ColorPlatformConfig;

// The built-in player's hands in the color race. Between calls it runs
// straight for the finish, keeping to the middle of the track. When a color
// is called it picks, once, the platform of that color furthest ahead that
// it can reach with time to spare before the drop (the finish pad when that
// is within reach), runs there, brakes onto its middle and holds still until
// the other colors are back. It reads the race and draws no random numbers,
// so a run stays the same for a seed.
class ColorRacePilot {
public:
    // The stick for this frame: x along world +X, y along world +Z, length at
    // most 1.
    engine::Vec2 Steer(double now, const ColorRaceGameController& race, const ColorRacePlayer& racer);
    // Forgets the plans of the previous race (a new race or a revive).
    void Reset();

    // Seconds kept in hand before a drop: the racer must stand on its
    // platform's middle by then.
    static constexpr float kSpareTime = 1.0f;
    // How near the middle of the chosen platform counts as there.
    static constexpr float kOnTarget = 0.25f;
    // Within this distance the stick eases off, so that the racer stops on
    // the middle instead of running past it.
    static constexpr float kBraking = 1.2f;

private:
    void Choose(double now, const ColorRaceGameController& race, const ColorRacePlayer& racer);

    const ColorPlatformConfig* _call = nullptr;
    double _calledAt = 0;
    engine::Vec3 _target{0, 0, 0};
};

}  // namespace game
