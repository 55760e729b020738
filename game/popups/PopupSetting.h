#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/ui/UIPanel.h"

namespace game {

class GameManager;

// The settings popup: a sound switch and a vibration switch, each kept in
// the save data and saved at once, so a switch survives the application
// ending right after it. Opened from the main screen.
class PopupSetting : public UIPanel {
public:
    // The two pictures of each switch; the one matching the setting is shown.
    engine::Ref<engine::GameObject> vibrateOff;
    engine::Ref<engine::GameObject> vibrateOn;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> soundOn;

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

private:
    void ShowSettings();
    // Shows, saves and announces a switched setting.
    void ApplySwitch(GameManager& manager);

    static inline engine::Ref<PopupSetting> _instance;
};

}  // namespace game
