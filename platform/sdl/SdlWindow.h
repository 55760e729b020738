#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

// How the game window opens.
struct WindowSettings {
    std::string title = "Knockabout";
    int width = 540;  // logical size; portrait 9:16 like a phone
    int height = 960;
    bool resizable = true;
    bool highDpi = true;  // a drawable in device pixels on high-density screens
    bool vsync = true;
    bool hidden = false;      // no visible window (tests, screenshots)
    bool preferGles = false;  // ask for OpenGL ES 3.0 first (the phone's API)
    bool glesOnly = false;    // OpenGL ES 3.0 or no window at all (always so in a browser or on a phone)

    // A hidden window of exactly width x height drawable pixels without
    // vsync: tests, benchmarks and screenshot runs.
    static WindowSettings Hidden(int width, int height);
};

// The SDL window with its OpenGL context: OpenGL 3.3 core, or OpenGL ES 3.0
// when that is what the system offers (or what the settings prefer or
// demand; a browser's WebGL 2 and a phone offer only that). Works
// under SDL_VIDEODRIVER=offscreen (EGL, no display at all). The context is
// current on the creating thread for the window's life.
//
//   std::string error;
//   auto window = platform::SdlWindow::Create({}, error);
//   if (!window) { log error; fall back to headless }
class SdlWindow {
public:
    // Opens the window and its context; null (and why in error) on failure.
    static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return _window; }
    bool isGles() const { return _gles; }
    // Pixels of the drawable (the GL framebuffer).
    engine::Vec2 DrawableSize() const;
    // Logical size, in the units of mouse and touch events.
    engine::Vec2 WindowSize() const;
    // Drawable pixels per logical unit (2 on a typical high-density screen).
    float PixelRatio() const;

    void SetVsync(bool enabled);
    void SetTitle(const std::string& title);
    // Shows the frame drawn since the last call.
    void Present();
    // Fills the window with one color and shows it at once: what a window
    // shows while the game behind it is still starting (no renderer needed).
    void ShowColor(const engine::Color& color);

private:
    SdlWindow() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _gles = false;
};

}  // namespace platform
