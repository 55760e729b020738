#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

// The backends of one run, installed into the world's systems: a window with
// the GL renderer, mixer, input and rumble, or their headless stand-ins.
class Platform {
public:
    virtual ~Platform() = default;
    // Step 1 of the frame: the platform's events into the input system.
    virtual void BeginFrame() = 0;
    // After the world's frame: show the picture.
    virtual void EndFrame() = 0;
    // The window was closed (or the script said quit).
    virtual bool QuitRequested() const = 0;
    virtual void ScheduleScreenshot(double atSeconds, const std::string& file) = 0;
    virtual bool HasPendingScreenshots() const = 0;
};

// A real window; null with the reason in error when none can be opened.
std::unique_ptr<Platform> MakeWindowPlatform(engine::World& world, const AppOptions& options, std::string& error);
// No window, GPU or sound device.
std::unique_ptr<Platform> MakeHeadlessPlatform(engine::World& world);

}  // namespace app
