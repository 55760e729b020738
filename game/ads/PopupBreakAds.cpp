/*
 * Shows a short card, then tries an interstitial and continues with the caller's action. Show gets
 * the panel from the GUI manager and fills it in, OnAppear schedules the close, and OnDisappear
 * does the rest, so the ad and the action follow however the card is closed.
 */
#include "game/ads/PopupBreakAds.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "game/ads/AdManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

engine::GameObject* BuildPopupBreakAds(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupBreakAds>(parent, PopupBreakAds::kTemplateName);
    UiStyle::Dim(popup->transform());
    engine::ui::Image* body = UiStyle::Body(popup->transform(), {760, 420});
    engine::Transform& card = body->transform();
    // The trophy sits at the left end of the title line and the title beside it, never over it.
    UiStyle::Icon(card, "Icon", UiIcons::Trophy, {150, 150})
        ->rectTransform()
        ->Place({0, 0.5f}, {150, 150}, {40, 55});
    UiStyle::Title(card, "Title", "Well played!", 68, {510, 120})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {510, 120}, {85, 55});
    UiStyle::Text(card, "Subtitle", "Taking a short break", UiStyle::kTextSize, UiPalette::TextDark,
                  {700, 90})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {700, 90}, {0, -85});
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

PopupBreakAds* PopupBreakAds::Show(const std::string& placement, std::function<void()> onClose) {
    auto* popup = GUIManager::NewPanelAs<PopupBreakAds>(UiPanelType::PopupBreakAds);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->_placement = placement;
    popup->_onClose = std::move(onClose);
    // Called last, since closing relies on the placement and the action stored above.
    popup->OnAppear();
    return popup;
}

PopupBreakAds* PopupBreakAds::Instance() {
    return _instance.Get();
}

void PopupBreakAds::RegisterTemplate() {
    PanelTemplates::Register(kTemplateName, UiPanelType::PopupBreakAds, BuildPopupBreakAds);
}

void PopupBreakAds::OnAppear() {
    UIPanel::OnAppear();
    // The delayed call holds a Ref and tests it, so a card that is gone before the time is up is
    // not touched.
    engine::Ref<PopupBreakAds> self(this);
    engine::Tween::DelayedCall(
        kShowSeconds,
        [self] {
            if (PopupBreakAds* popup = self.Get())
                popup->Close();
        },
        true)
        .SetTarget(this);
}

void PopupBreakAds::OnDisappear() {
    UIPanel::OnDisappear();
    // The result is not looked at: the action below runs whether or not an ad was shown.
    if (AdManager* ads = AdManager::Instance())
        ads->TryShowInterstitialAd(_placement, false);
    // The action is moved out and the field emptied before the call, so a second OnDisappear
    // cannot run it again. The field is set to null explicitly because a moved-from std::function
    // has no defined content.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose)
        onClose();
    // Tested after the action has run: if that opened another card, _instance already refers to
    // the new one and must stay.
    if (_instance.Get() == this)
        _instance = nullptr;
}

}  // namespace game
