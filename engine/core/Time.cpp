/*
 * Reads and writes the clocks of whichever world is current, so every call needs a live World;
 * during a fixed step, game time and its delta give way to the fixed clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
TimeState& State() {
    return World::Current().time();
}
}  // namespace

double Time::time() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
float Time::deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::realtimeSinceStartup() {
    return State().realtimeSinceStartup;
}
double Time::fixedTime() {
    return State().fixedTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
std::int64_t Time::frameCount() {
    return State().frameCount;
}

void Time::SetTimeScale(float value) {
    // Zero passes: it holds game time still and stops the fixed passes, while the unscaled clocks
    // run on.
    if (value < 0)
        return;
    State().timeScale = value;
}

}  // namespace engine
