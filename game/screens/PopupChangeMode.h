#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace game {

class ChangeModeButton;

// The mode popup: one button per mode (Normal, Color Race, Challenge), the
// current one marked. Choosing a mode closes the popup and loads that mode.
// PRACTICE sets up a practice match instead.
class PopupChangeMode : public UIPanel {
public:
    std::vector<engine::Ref<ChangeModeButton>> changeModeButtons;  // one per mode

    static PopupChangeMode* Show();
    // The open popup, or null.
    static PopupChangeMode* Instance() { return _instance.Get(); }
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupChangeMode; }
    // The popup's appear step, then Init.
    void OnAppear() override;
    void OnDisappear() override;
    // Init of every mode button.
    void Init();
    // The press of a mode button: the popup closes, then the mode loads.
    void Choose(ChangeModeButton& button);
    // The PRACTICE button: the popup closes and the practice's set-up card opens.
    void OpenPractice();

private:
    static inline engine::Ref<PopupChangeMode> _instance;
};

}  // namespace game
