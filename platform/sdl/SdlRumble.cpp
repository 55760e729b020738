/*
 * Plays haptic patterns on the attached game controllers. Play brings the set of open controllers
 * up to date, starts the pattern in _player and sends its first pulse; Update must then be called
 * with the frame time for the later pulses to go out. A controller plugged in during a pattern
 * joins at the next Play.
 */
#include "platform/sdl/SdlRumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace platform {

SdlRumble::SdlRumble() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::Warning(std::string("Haptics: no controller support, rumble is off (") + SDL_GetError() +
                             ")");
        return;
    }
    _subsystemStarted = true;
}

SdlRumble::~SdlRumble() {
    for (auto& [id, controller] : _controllers) {
        // Stopped explicitly, because closing only drops this reference and another holder may
        // keep the controller open.
        SDL_GameControllerRumble(controller, 0, 0, 0);
        SDL_GameControllerClose(controller);
    }
    if (_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumble::RefreshControllers() {
    // erase returns the next entry, so the loop steps on by itself only past controllers it keeps.
    for (auto it = _controllers.begin(); it != _controllers.end();) {
        if (SDL_GameControllerGetAttached(it->second)) {
            ++it;
            continue;
        }
        SDL_GameControllerClose(it->second);
        it = _controllers.erase(it);
    }
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device))
            continue;
        const int id = SDL_JoystickGetDeviceInstanceID(device);
        if (_controllers.contains(id))
            continue;
        // Opening adds a reference: the input backend may hold the same controller.
        if (SDL_GameController* controller = SDL_GameControllerOpen(device))
            _controllers[id] = controller;
    }
}

void SdlRumble::Rumble(const engine::HapticPulse& pulse) {
    // Clamped first so that the result fits a Uint16: strength 0.5 gives 32767.5, rounded to
    // 32768, and a duration of 0.25 gives 250 ms.
    const auto strength = static_cast<Uint16>(std::lround(std::clamp(pulse.strength, 0.0f, 1.0f) * 0xFFFF));
    const auto milliseconds = static_cast<Uint32>(std::lround(std::max(pulse.duration, 0.0f) * 1000));
    for (auto& [id, controller] : _controllers) {
        // Controllers without a motor answer with an error; nothing to do about it.
        SDL_GameControllerRumble(controller, strength, strength, strength > 0 ? milliseconds : 0);
    }
}

void SdlRumble::Play(const engine::HapticPattern& pattern) {
    if (!_subsystemStarted)
        return;
    RefreshControllers();
    if (auto first = _player.Start(pattern)) {
        Rumble(*first);
    } else {
        // With no first pulse, a zero one ends whatever the previous pattern left running.
        Rumble({0, 0});
    }
}

void SdlRumble::Update(float realDeltaTime) {
    if (auto next = _player.Advance(realDeltaTime))
        Rumble(*next);
}

}  // namespace platform
