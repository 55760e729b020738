#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

namespace app {

// The window and what draws in it, apart from any one run: a player's run
// owns its own, a replay viewer keeps one while it plays the replay again
// from the start as often as it seeks back.
struct WindowDevice {
    // Null with the reason in error when no window can be opened or drawn in.
    static std::unique_ptr<WindowDevice> Open(const AppOptions& options, std::string& error);

    // Declared in the order they go: the renderer before the fonts and the window it draws with.
    std::unique_ptr<platform::SdlWindow> window;
    platform::TextRasterizer text;
    platform::SdlUrlOpener urlOpener;
    std::unique_ptr<platform::GlRenderer> renderer;
};

}  // namespace app
