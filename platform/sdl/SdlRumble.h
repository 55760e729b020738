#pragma once

#include <map>

#include "engine/audio/HapticPlayer.h"
#include "engine/audio/Haptics.h"

struct _SDL_GameController;

namespace platform {

// Vibration as rumble in every connected game controller (the desktop's
// stand-in for the phone's motor). Each pulse of a pattern is one rumble
// request, so timing follows the frame: pulses shorter than a frame merge.
// Controllers without rumble are skipped; with none connected nothing happens.
class SdlRumble : public engine::Haptics {
public:
    SdlRumble();
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    void Play(const engine::HapticPattern& pattern) override;
    void Update(float realDeltaTime) override;

private:
    // Opens controllers plugged in since the last call and drops unplugged ones.
    void RefreshControllers();
    void Rumble(const engine::HapticPulse& pulse);

    bool _subsystemStarted = false;
    std::map<int, _SDL_GameController*> _controllers;  // by joystick instance id
    engine::HapticPlayer _player;
};

}  // namespace platform
