#pragma once

#include <cstdint>

namespace engine {

// The clocks of the current frame, as scripts read them. All values are
// constant within a frame except realtimeSinceStartup; inside FixedUpdate,
// deltaTime is the fixed step.
struct TimeState {
    double time = 0;      // game time at the start of the frame (scaled, capped)
    float deltaTime = 0;  // game time of this frame
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.33333334f;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static view of the current world's clocks.
class Time {
public:
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static double realtimeSinceStartup();
    static double fixedTime();
    static float fixedDeltaTime();
    static float timeScale();
    // Negative values are ignored; the change applies from the next frame.
    static void SetTimeScale(float value);
    static std::int64_t frameCount();
};

}  // namespace engine
