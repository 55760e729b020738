#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#if defined(KNOCK_SANITIZED)
#include <dlfcn.h>
#include <link.h>
#endif

namespace platform {

namespace {

#if defined(KNOCK_SANITIZED)
// The GL driver keeps its state in its own globals, and SDL unloads the driver
// when the last window goes. Once unloaded, the leak checker at exit can
// neither read those globals (all the driver's memory looks lost) nor name the
// library. Under the sanitizers every library loaded by now - the driver
// included - stays mapped to the end, so only memory that nothing holds is
// reported, with its library's name.
void KeepLoadedLibrariesMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && library->dlpi_name[0] != '\0')
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepLoadedLibrariesMapped() {}
#endif

// WebGL 2 and the phones' drivers are OpenGL ES 3.0; there is no desktop profile to try.
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
constexpr bool kOnlyGlesHere = true;
#else
constexpr bool kOnlyGlesHere = false;
#endif

void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

WindowSettings WindowSettings::Hidden(int width, int height) {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.highDpi = false;
    settings.vsync = false;
    return settings;
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // Desktop GL first unless ES is preferred; the other one if the first is
    // refused, unless ES is demanded.
    const bool glesOnly = settings.glesOnly || kOnlyGlesHere;
    const bool glesFirst = settings.preferGles || glesOnly;
    const bool order[2] = {glesFirst, !glesFirst};
    std::string failures;
    for (bool gles : order) {
        if (!gles && glesOnly)
            continue;
        RequestContext(gles);
        SDL_Window* handle = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
        if (!handle) {
            failures += std::string(gles ? " ES 3.0 window: " : " GL 3.3 window: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(handle);
        if (!context) {
            failures += std::string(gles ? " ES 3.0 context: " : " GL 3.3 context: ") + SDL_GetError();
            SDL_DestroyWindow(handle);
            continue;
        }
        KeepLoadedLibrariesMapped();
        window->_window = handle;
        window->_context = context;
        window->_gles = gles;
        window->SetVsync(settings.vsync);
        return window;
    }
    error = (glesOnly ? "no OpenGL ES 3.0 context:" : "no OpenGL 3.3 or ES 3.0 context:") + failures;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

SdlWindow::~SdlWindow() {
    if (_context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

engine::Vec2 SdlWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 SdlWindow::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float SdlWindow::PixelRatio() const {
    const engine::Vec2 logical = WindowSize();
    return logical.x > 0 ? DrawableSize().x / logical.x : 1.0f;
}

void SdlWindow::SetVsync(bool enabled) {
    // Adaptive vsync first; plain vsync where the driver lacks it.
    if (enabled && SDL_GL_SetSwapInterval(-1) == 0)
        return;
    SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

void SdlWindow::ShowColor(const engine::Color& color) {
    using ClearColorFunction = void (*)(float, float, float, float);
    using ClearFunction = void (*)(unsigned int);
    constexpr unsigned int kColorBufferBit = 0x00004000;  // GL_COLOR_BUFFER_BIT
    auto clearColor = reinterpret_cast<ClearColorFunction>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFunction>(SDL_GL_GetProcAddress("glClear"));
    if (!clearColor || !clear)
        return;
    clearColor(color.r, color.g, color.b, 1);
    clear(kColorBufferBit);
    Present();
}

}  // namespace platform
