#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

class GameManager;

// The settings popup: the music and effects volumes, the sound and vibration
// switches, the frame rate (60 fps, or 30 fps to save the battery), the
// graphics quality, the joystick's size and whether it floats, reduce motion,
// the privacy options (the consent form again) and the credits. Every change
// is kept in the save data and saved at once, so it survives the application
// ending right after it, and announced with OnUpdateSetting, which the audio,
// the graphics and the controls follow. Opened from the main screen and the
// pause menu.
class PopupSetting : public UIPanel {
public:
    // The two pictures of each switch; the one matching the setting is shown.
    engine::Ref<engine::GameObject> vibrateOff;
    engine::Ref<engine::GameObject> vibrateOn;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> soundOn;
    // The sliders (0..1 for the volumes, the joystick's size in its range).
    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> effectsSlider;
    engine::Ref<engine::ui::Slider> joystickSlider;
    // The words on the choice buttons ("60 FPS", "HIGH", "FLOATING", "ON").
    engine::Ref<engine::ui::Label> frameRateWord;
    engine::Ref<engine::ui::Label> qualityWord;
    engine::Ref<engine::ui::Label> joystickWord;
    engine::Ref<engine::ui::Label> reduceMotionWord;

    // How far one press of a slider's - or + moves it.
    static constexpr float kVolumeStep = 0.1f;
    static constexpr float kJoystickStep = 0.1f;
    // The quality levels' words, low to high.
    static constexpr std::array<const char*, kQualityLevels> kQualityWords{"LOW", "MEDIUM", "HIGH"};

    // Opens the popup; null when the panel manager has no template for it.
    static PopupSetting* Show();
    // The open popup, or null.
    static PopupSetting* Instance();
    // Makes the template "PopupSetting" known to the panel manager.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupSetting; }
    void OnAppear() override;
    void OnDisappear() override;
    // Button sound, then the usual close.
    void Close() override;

    // Sound 1 becomes 0, anything else 1; vibration flips. Each saves the
    // data, dispatches OnUpdateSetting and plays the button sound.
    void SwitchSound();
    void SwitchVibrate();
    // 60 fps and 30 fps in turn (highPerformance 1 and 0).
    void SwitchFrameRate();
    // Low, medium, high, low...
    void SwitchQuality();
    void SwitchJoystickMode();
    void SwitchReduceMotion();
    // The volumes and the joystick's size, clamped to their ranges.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    void SetJoystickSize(float size);
    // The slider buttons: one step down or up.
    void MusicDown() { StepMusic(-kVolumeStep); }
    void MusicUp() { StepMusic(kVolumeStep); }
    void EffectsDown() { StepEffects(-kVolumeStep); }
    void EffectsUp() { StepEffects(kVolumeStep); }
    void JoystickSmaller() { StepJoystick(-kJoystickStep); }
    void JoystickLarger() { StepJoystick(kJoystickStep); }
    void OpenPrivacyOptions();
    void OpenCredits();

private:
    void ShowSettings();
    void StepMusic(float delta);
    void StepEffects(float delta);
    void StepJoystick(float delta);
    // Shows, saves and announces a changed setting; the button sound when asked.
    void Apply(GameManager& manager, bool click = true);

    static inline engine::Ref<PopupSetting> _instance;
};

}  // namespace game
