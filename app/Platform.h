#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class InputBackend;
class World;
}  // namespace engine

namespace app {

// The backends of one run, installed into the world's systems: a window with
// the GL renderer, mixer, input and rumble, or their headless stand-ins.
class Platform {
public:
    explicit Platform(engine::World& world) : _world(world) {}
    virtual ~Platform() = default;
    // Step 1 of the frame: the platform's events into the input system.
    virtual void BeginFrame() = 0;
    // The game's input comes from source (not owned) instead of the
    // platform's own events: a window still hears its close button.
    void TakeInputFrom(engine::InputBackend* source) { _inputSource = source; }
    // The window was closed.
    virtual bool QuitRequested() const { return false; }
    // Writes the first frame drawn at or after atSeconds to file.
    void ScheduleScreenshot(double atSeconds, const std::string& file);

protected:
    engine::World& _world;
    engine::InputBackend* _inputSource = nullptr;
};

// A real window; null with the reason in error when none can be opened.
std::unique_ptr<Platform> MakeWindowPlatform(engine::World& world, const AppOptions& options,
                                             std::string& error);
struct WindowDevice;
// A watched replay in the viewer's window (kept by the viewer): the run
// draws there but takes none of the window's input.
std::unique_ptr<Platform> MakeViewerPlatform(engine::World& world, WindowDevice& device);
// A player's run in a window its host keeps (so that a kill cam can be
// watched in it and the run come back): as a real window's otherwise.
std::unique_ptr<Platform> MakeHostedWindowPlatform(engine::World& world, WindowDevice& device);
// No window, GPU or sound device.
std::unique_ptr<Platform> MakeHeadlessPlatform(engine::World& world);

}  // namespace app
