/*
 * Runs the shared steps of a panel's appearance and departure, with popups also telling the event
 * hub. Closing starts the departure first, then takes the panel off the manager's lists, and only
 * then lets the popup queue move on.
 */
#include "game/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/services/EventLog.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/EventGlobalManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelAnim.h"

namespace game {

namespace {
[[maybe_unused]] const bool kBannerRequestResets =
    engine::ProcessState::Register([] { UIPanel::popupBannerRequest = nullptr; });
}  // namespace

void UIPanel::Awake() {
    gui = GUIManager::Instance();
    if (PanelAnim* animator = panelAnimator.Get())
        animator->Setup(this);
}

void UIPanel::OnAppear() {
    if (PanelAnim* animator = panelAnimator.Get())
        animator->StartAnimIn();
    RegisterEvent();
    AudioAssistant::Shot(openSound);
    if (Kind() == PanelType::Popup) {
        if (popupBannerRequest)
            popupBannerRequest();
        if (EventGlobalManager* hub = Evm())
            hub->OnOpenPopup.Dispatch();
    }
}

void UIPanel::OnDisappear() {
    if (PanelAnim* animator = panelAnimator.Get())
        animator->StartAnimOut();
    UnregisterEvent();
    AudioAssistant::Shot(closeSound);
    if (Kind() == PanelType::Popup) {
        if (EventGlobalManager* hub = Evm())
            hub->OnClosePopup.Dispatch();
    }
}

void UIPanel::Close() {
    OnDisappear();
    PanelAnim* animator = panelAnimator.Get();
    // With a leave animation the object must stay active for it to play, so hiding is left to the
    // animation's end.
    if (!animator || animator->animOut == PanelAnim::AnimOutType::None)
        Hide();
    if (GUIManager* manager = gui.Get()) {
        manager->Dismiss(this);
        manager->CheckPopupQueue();
    }
}

void UIPanel::Hide() {
    // Tested before deactivating, so hiding an already inactive panel records no second close
    // event.
    if (gameObject().activeSelf())
        engine::EventLog::Record("panel", UiPanelTypeName(GetId()), {{"event", "close"}});
    gameObject().SetActive(false);
}

}  // namespace game
