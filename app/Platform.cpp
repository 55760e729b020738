#include "app/Platform.h"

#include "app/WatchedAudio.h"
#include "app/WindowDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/JoystickOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UrlOpener.h"
#include "game/core/GameHost.h"
#include "game/ui/UiPalette.h"
#include "platform/headless/NullRenderer.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHaptics.h"
#include "platform/headless/ScriptedInputBackend.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlInputBackend.h"
#include "platform/sdl/SdlRumble.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

namespace app {

namespace {

void InstallRenderBackend(engine::World& world, engine::RenderBackend& backend,
                          platform::TextRasterizer& text) {
    auto& render = world.System<engine::RenderSystem>();
    render.SetBackend(&backend);
    render.SetTextMetrics(&text);
    render.SetEmojiSource(&text);
    world.System<engine::JoystickOverlay>();
    // The graphics setting asks for a resolution; the scene is drawn at it, the interface stays sharp.
    game::GameHost::SetResolutionHandler([](const game::GameHost::ScreenSize& size) {
        engine::Screen::SetResolution(size.width, size.height, size.fullScreen);
    });
}

// The render system keeps plain pointers to the backend and the fonts: take
// them back before those go.
void UninstallRenderBackend(engine::World& world) {
    game::GameHost::SetResolutionHandler(nullptr);
    // RunGame shuts the world down before the platform is destroyed, so the system is looked up
    // and may be absent, rather than requested with System.
    if (auto* render = world.FindSystem<engine::RenderSystem>()) {
        render->SetBackend(nullptr);
        render->SetTextMetrics(nullptr);
        render->SetEmojiSource(nullptr);
    }
}

// A run in a window. A player's run takes the window's input; a watched
// replay takes none of it (the viewer reads the window's events for its own
// controls) and meets the input the recording did, as a headless run does.
class WindowPlatform final : public Platform {
public:
    // A player's run, in a window of its own.
    WindowPlatform(engine::World& world, std::unique_ptr<WindowDevice> window)
        : Platform(world),
          _ownWindow(std::move(window)),
          _device(*_ownWindow),
          _takesInput(true),
          _events(_device.window->handle()) {}
    // A run in a window kept by its host: a watched replay (which takes none
    // of the window's input), or a player's run that a kill cam leaves and comes back to.
    WindowPlatform(engine::World& world, WindowDevice& hostWindow, bool takesInput)
        : Platform(world), _device(hostWindow), _takesInput(takesInput), _events(_device.window->handle()) {}
    ~WindowPlatform() override {
        UninstallRenderBackend(_world);
        if (_takesInput)
            engine::ui::UrlOpener::Install(nullptr);
    }

    void Initialise() {
        InstallRenderBackend(_world, *_device.renderer, _device.text);
        auto& audio = _world.System<engine::AudioSystem>();
        auto speaker = std::make_unique<platform::SdlAudioBackend>();
        // A run in a window of its host may be played through undrawn (a seek, the run coming back
        // after a kill cam): those frames are not heard either.
        if (_ownWindow) {
            audio.SetBackend(std::move(speaker));
        } else {
            audio.SetBackend(std::make_unique<WatchedAudio>(_world, std::move(speaker)));
        }
        audio.SetHaptics(std::make_unique<platform::SdlRumble>());
        _input = &_world.System<engine::InputSystem>();
        // Every run in a window tells in its log what draws it, a watched replay too.
        engine::Log::Info("Drawing with " + _device.renderer->glVersion());
        engine::Vec2 size = _device.window->DrawableSize();
        game::GameHost::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), false});
        if (!_takesInput)
            return;
        engine::ui::UrlOpener::Install(&_device.urlOpener);
        auto& ui = _world.System<engine::ui::UiSystem>();
        // Typed text comes from the platform's text input, with the keyboard
        // open only while a field has the focus.
        ui.textFromKeyNames = false;
        ui.SetTextInputSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
        SDL_StopTextInput();
        _events.SetOtherEventHandler([this](const SDL_Event& event) {
            if (event.type == SDL_QUIT)
                _quit = true;
            if (event.type == SDL_TEXTINPUT)
                _input->OnText(event.text.text);
            if (event.type == SDL_MOUSEWHEEL)
                _input->OnWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        });
    }

    void BeginFrame() override {
        if (!_takesInput) {
            // The viewer has read the window's events for its controls.
            _input->Pump(_inputSource ? *_inputSource : _noEvents);
            return;
        }
        if (_inputSource) {
            // A replay: only the recorded input reaches the game; the window still hears its close button.
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT)
                    _quit = true;
            }
            _input->Pump(*_inputSource);
            return;
        }
        _input->OnScreenSize(_device.window->DrawableSize());
        _input->Pump(_events);
        // A frame without a camera has only the sky to show: the window keeps
        // its last picture (its launch color before the first scene).
        _device.renderer->SetPresent(engine::Camera::main() != nullptr);
    }
    bool QuitRequested() const override { return _quit; }

private:
    std::unique_ptr<WindowDevice> _ownWindow;
    WindowDevice& _device;
    const bool _takesInput;
    platform::SdlInputBackend _events;
    platform::ScriptedInputBackend _noEvents;
    engine::InputSystem* _input = nullptr;
    bool _quit = false;
};

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(engine::World& world) : Platform(world) {
        InstallRenderBackend(_world, _renderer, _text);
        // Nobody looks at a headless frame: what the game does is in the event log.
        _world.System<engine::RenderSystem>().SetPicturesWanted(false);
        auto& audio = _world.System<engine::AudioSystem>();
        audio.SetBackend(std::make_unique<platform::RecordingAudioBackend>());
        audio.SetHaptics(std::make_unique<platform::RecordingHaptics>());
        _input = &_world.System<engine::InputSystem>();
        _input->OnScreenSize(_renderer.DrawableSize());
        game::GameHost::SetDisplay({1080, 1920, true});
    }
    ~HeadlessPlatform() override { UninstallRenderBackend(_world); }

    void BeginFrame() override { _input->Pump(_inputSource ? *_inputSource : _events); }

private:
    platform::NullRenderer _renderer;
    platform::TextRasterizer _text;
    platform::ScriptedInputBackend _events;
    engine::InputSystem* _input = nullptr;
};

// SDL falls back to an invisible surface when there is no display; a player
// would then look at nothing, so without a display (and without an explicit
// SDL_VIDEODRIVER) the window is refused.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Only a Linux desktop names its display in the environment; a browser or a
// phone always has its screen.
#if defined(__linux__) && !defined(__ANDROID__)
constexpr bool kDisplayFromEnvironment = true;
#else
constexpr bool kDisplayFromEnvironment = false;
#endif

bool HasDisplay() {
    return IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// When the display that DISPLAY or WAYLAND_DISPLAY names does not answer, SDL
// quietly starts one of its drivers that show nothing; the game would then
// run unseen.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string DisplayNames() {
    std::string names;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!IsSet(name))
            continue;
        names += (names.empty() ? "" : ", ") + std::string(name) + "=" + std::getenv(name);
    }
    return names;
}

}  // namespace

// Goes to the render system rather than a backend, so one version serves both platforms.
void Platform::ScheduleScreenshot(double atSeconds, const std::string& file) {
    _world.System<engine::RenderSystem>().ScheduleScreenshot(atSeconds, file);
}

std::unique_ptr<WindowDevice> WindowDevice::Open(const AppOptions& options, std::string& error) {
    if (kDisplayFromEnvironment && !HasDisplay()) {
        error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    platform::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.glesOnly = options.gles;
    auto device = std::make_unique<WindowDevice>();
    device->window = platform::SdlWindow::Create(settings, error);
    if (!device->window) {
        error = "cannot open a window: " + error;
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver();
        kDisplayFromEnvironment && !IsSet("SDL_VIDEODRIVER") && driver && ShowsNothing(driver)) {
        error = "cannot open a window: the display (" + DisplayNames() + ") does not answer";
        return nullptr;
    }
    // Loading the driver took most of the wait so far: the window shows the
    // loading screen's color now, not black until the game draws.
    device->window->ShowColor(game::UiPalette::Backdrop);
    device->renderer = platform::GlRenderer::Create(*device->window, &device->text, error);
    if (!device->renderer) {
        error = "cannot draw in the window: " + error;
        return nullptr;
    }
    return device;
}

std::unique_ptr<Platform> MakeWindowPlatform(engine::World& world, const AppOptions& options,
                                             std::string& error) {
    auto device = WindowDevice::Open(options, error);
    if (!device)
        return nullptr;
    auto platform = std::make_unique<WindowPlatform>(world, std::move(device));
    platform->Initialise();
    return platform;
}

std::unique_ptr<Platform> MakeViewerPlatform(engine::World& world, WindowDevice& device) {
    auto platform = std::make_unique<WindowPlatform>(world, device, false);
    platform->Initialise();
    return platform;
}

std::unique_ptr<Platform> MakeHostedWindowPlatform(engine::World& world, WindowDevice& device) {
    auto platform = std::make_unique<WindowPlatform>(world, device, true);
    platform->Initialise();
    return platform;
}

std::unique_ptr<Platform> MakeHeadlessPlatform(engine::World& world) {
    return std::make_unique<HeadlessPlatform>(world);
}

}  // namespace app
