#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/ui/UIPanel.h"

namespace game {

// A text notice that closes itself after a given time (game seconds); the
// ad manager opens it with "No reward video available! Try again later."
// for 3 seconds. A duration of 0 closes it in the next frame.
class PopupNotification : public UIPanel {
public:
    static constexpr const char* kTemplateName = "PopupNotification";

    engine::Ref<engine::ui::Label> txtMessage;

    // Opens the notice with the message for duration seconds; null when
    // there is no panel manager or template.
    static PopupNotification* Show(const std::string& message, float duration);
    // Makes the template "PopupNotification" known to the panel manager.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupNotification; }
    // The panel's own opening stays callable beside this one.
    using UIPanel::OnAppear;
    // The common opening, the message, then the timed close.
    void OnAppear(const std::string& message, float duration);
};

}  // namespace game
