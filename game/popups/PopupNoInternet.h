#pragma once

#include "game/ui/UIPanel.h"

namespace game {

// A notice that the device is offline; it closes itself after 3 seconds of
// game time. Opened by the ad manager when no ad is loaded while offline,
// and by screens that need the network before an action.
class PopupNoInternet : public UIPanel {
public:
    static constexpr float kCloseSeconds = 3;
    static constexpr const char* kTemplateName = "PopupNoInternet";

    // Opens the notice; null when there is no panel manager or template.
    static PopupNoInternet* Show();

    UiPanelType GetId() const override { return UiPanelType::PopupNoInternet; }
    void OnAppear() override;

    // Makes the template "PopupNoInternet" known to the panel manager: a
    // card with a title and a line of text.
    static void RegisterTemplate();
};

}  // namespace game
