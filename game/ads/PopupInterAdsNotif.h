#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/UIPanel.h"

namespace game {

// The notice before an interstitial: "Ads in 2s", "Ads in 1s", "Ads in 0s"
// (one second of game time each) over a fill that drains in the first two
// seconds, then the close action (the ad manager's show step) runs and the
// notice closes. Opening it again while it counts restarts the count with
// the new action; the old action is dropped. A notice closed or hidden by
// other means before the end runs no action.
class PopupInterAdsNotif : public UIPanel {
public:
    static constexpr const char* kTemplateName = "PopupInterAdsNotif";

    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Label> timer;

    // Opens the notice counting down from delay seconds; null when there is
    // no panel manager or template.
    static PopupInterAdsNotif* Show(std::function<void()> onClose, int delay);
    // The open notice, or null.
    static PopupInterAdsNotif* Instance();
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupInterAdsNotif; }
    // The panel's own opening stays callable beside this one.
    using UIPanel::OnAppear;
    // The common opening, then Init.
    void OnAppear(std::function<void()> onClose, int delay);
    void OnDisappear() override;
    // Starts the count-down, stopping a running one.
    void Init(std::function<void()> onClose, int delay);

    // "Ads in 2s".
    static std::string TimerText(int remaining);

private:
    engine::Routine CountDown(int delay);

    engine::RoutineHandle _timerRoutine;
    std::function<void()> _onClose;
    static inline engine::Ref<PopupInterAdsNotif> _instance;
};

}  // namespace game
