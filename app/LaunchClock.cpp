/*
 * Measures time from a steady, function-local time point that the first call to either method
 * fixes; calling Start again moves nothing.
 */
#include "app/LaunchClock.h"

#include <chrono>

namespace app {

namespace {

std::chrono::steady_clock::time_point& Launch() {
    static std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    return launch;
}

}  // namespace

void LaunchClock::Start() {
    Launch();
}

double LaunchClock::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Launch()).count();
}

}  // namespace app
