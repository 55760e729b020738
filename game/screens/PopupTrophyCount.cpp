/*
 * Shows a trophy total and holds back a follow-up action until the popup is closed. Show stores
 * the total and the action in the panel before Init writes the label, and marks the panel as
 * shown. The OK button leads to Close, which starts the closing and then runs the action, while
 * OnDisappear ends the showing and clears the open instance.
 */
#include "game/screens/PopupTrophyCount.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/LevelEndScreens.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

namespace {

engine::GameObject* BuildTrophyPopup(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupTrophyCount>(parent, "PopupTrophyCount");
    engine::Transform& root = popup->transform();
    UiStyle::Dim(root);
    engine::ui::Image* body = UiStyle::Body(root, {820, 1000});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "title", "TROPHIES", 96)->rectTransform()->Place({0.5f, 1}, {760, 140}, {0, -80});
    engine::ui::Image* glow = UiStyle::Box(card, "glow", {330, 330}, UiPalette::Gold, 165);
    glow->color.a = 0.35f;
    // The glow is decoration only and must not catch presses.
    glow->raycastTarget = false;
    glow->rectTransform()->SetAnchoredPosition({0, 110});
    UiStyle::Icon(card, "trophyIcon", UiIcons::Trophy, {280, 280})
        ->rectTransform()
        ->SetAnchoredPosition({0, 110});
    popup->trophyCountText = UiStyle::Title(card, "trophyCountText", "0", 110, {700, 150});
    popup->trophyCountText->rectTransform()->SetAnchoredPosition({0, -110});
    VLButton* ok = UiStyle::Button(card, "okButton", "OK", UiPalette::Confirm);
    ok->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {0, 70});
    UiStyle::BindButton(*popup, *ok, "okButton", "Close", &PopupTrophyCount::Close);
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

PopupTrophyCount* PopupTrophyCount::Show(int trophyCount, std::function<void()> onClose) {
    auto* panel = GUIManager::NewPanelAs<PopupTrophyCount>(UiPanelType::PopupTrophyCount);
    if (!panel)
        return nullptr;
    _instance = panel;
    // Both values are replaced at each showing, so a panel used again carries no total or action
    // over from before. The total has to be in place before Init reads it.
    panel->_trophyCount = trophyCount;
    panel->_onClose = std::move(onClose);
    panel->UIPanel::OnAppear();
    panel->_shown = true;
    panel->Init();
    return panel;
}

void PopupTrophyCount::Init() {
    if (trophyCountText)
        trophyCountText->text = Utils::ToFormatString(_trophyCount);
}

void PopupTrophyCount::Close() {
    // A second press while the popup leaves would run the action twice.
    if (!_shown)
        return;
    UIPanel::Close();
    // The member is emptied before the action runs. A repeated call then finds nothing to run, and
    // an action that opens this popup again can store a new one without it being wiped afterwards.
    if (_onClose)
        std::exchange(_onClose, nullptr)();
}

void PopupTrophyCount::OnDisappear() {
    UIPanel::OnDisappear();
    _shown = false;
    // A newer popup may already be registered, and its entry has to stay.
    if (_instance == this)
        _instance.Reset();
}

void PopupTrophyCount::RegisterTemplate() {
    PanelTemplates::Register("PopupTrophyCount", UiPanelType::PopupTrophyCount, BuildTrophyPopup);
}

}  // namespace game
