#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace game {

// The short break card after a victory: it stays one second of real time
// (also while the game's time scale is 0), closes by itself, and when it has
// gone tries the interstitial of its placement without notice, then hands
// control back to its caller, whether or not an ad shows.
class PopupBreakAds : public UIPanel {
public:
    static constexpr const char* kTemplateName = "PopupBreakAds";
    static constexpr float kShowSeconds = 1;

    // Opens the card; null when there is no panel manager or template (the
    // continuation then does not run).
    static PopupBreakAds* Show(const std::string& placement, std::function<void()> onClose);
    // The open card, or null.
    static PopupBreakAds* Instance();
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupBreakAds; }
    // The common opening, then the real-time close after one second.
    void OnAppear() override;
    // The common closing, the interstitial try, then the continuation.
    void OnDisappear() override;

private:
    std::string _placement;
    std::function<void()> _onClose;
    static inline engine::Ref<PopupBreakAds> _instance;
};

}  // namespace game
