/*
 * Builds the mode-choice card from a small table and turns a press into a change of scene or the
 * practice set-up card. RegisterTemplate hands the builder to the panel templates; Show asks the
 * GUI manager for the panel, records it as the open instance and runs OnAppear, which refreshes
 * the mode entries. Both ways onward close this popup before they start the next step, and
 * OnDisappear gives up the instance.
 */
#include "game/screens/PopupChangeMode.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ChangeModeButton.h"
#include "game/screens/PopupPractice.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

using engine::ui::RectTransform;

struct ModeLook {
    SceneIndex mode;
    engine::Color color;
};
// The order of the rows is the order on the card, top to bottom. The build loop goes through this
// table, so a further row also pushes PRACTICE down.
constexpr ModeLook kModes[] = {
    {SceneIndex::Gameplay, UiPalette::Primary},
    {SceneIndex::ColorRace, UiPalette::Reward},
    {SceneIndex::Challenge, UiPalette::Danger},
};
constexpr engine::Vec2 kModeButtonSize{760, 160};

ChangeModeButton* BuildModeButton(PopupChangeMode& popup, engine::Transform& card, const ModeLook& look,
                                  float y) {
    const std::string name(SceneIndexName(look.mode));
    VLButton* button =
        UiStyle::Button(card, name, ChangeModeButton::ModeName(look.mode), look.color, kModeButtonSize);
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
    auto* entry = button->gameObject().AddComponent<ChangeModeButton>();
    entry->mode = look.mode;
    entry->btn = button;
    entry->modeNameText = UiStyle::CaptionOf(*button);
    // The name keeps to the left of the check mark, "(Current)" included.
    if (entry->modeNameText)
        entry->modeNameText->rectTransform()->SetAnchoredPosition({-50, 7});
    engine::ui::Image* check = UiStyle::Icon(button->transform(), "selected", UiIcons::Check, {90, 90});
    check->rectTransform()->Place({1, 0.5f}, {90, 90}, {-50, 7});
    entry->selected = &check->gameObject();
    // The listener keeps Refs and tests both at the press, so it does nothing once the popup or
    // the entry no longer resolves.
    engine::Ref<PopupChangeMode> owner(&popup);
    engine::Ref<ChangeModeButton> chosen(entry);
    button->onClick.AddListener("ChangeMode", [owner, chosen] {
        PopupChangeMode* open = owner.Get();
        ChangeModeButton* target = chosen.Get();
        if (open && target)
            open->Choose(*target);
    });
    UiStyle::RegisterButton(UiPanelType::PopupChangeMode, name, *button);
    return entry;
}

engine::GameObject* BuildPopupChangeMode(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupChangeMode>(parent, "PopupChangeMode");
    engine::Transform& top = popup->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, {820, 1100});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "GAME MODES")->rectTransform()->SetAnchoredPosition({0, 440});
    // The three modes land at 260, 60 and -140. The loop leaves y at -340, so PRACTICE goes to
    // -360, a little further off than the modes are from each other.
    float y = 260;
    for (const ModeLook& look : kModes) {
        popup->changeModeButtons.emplace_back(BuildModeButton(*popup, card, look, y));
        y -= 200;
    }
    VLButton* practice = UiStyle::Button(card, "Practice", "PRACTICE", UiPalette::Confirm, kModeButtonSize);
    practice->GetComponent<RectTransform>()->SetAnchoredPosition({0, y - 20});
    UiStyle::BindButton(*popup, *practice, "OpenPractice", &PopupChangeMode::OpenPractice);
    VLButton* close = UiStyle::IconButton(card, "Close", UiIcons::Close, {120, 120});
    // On the card's corner, clear of the title.
    close->GetComponent<RectTransform>()->Place({1, 1}, {120, 120}, {30, 30});
    UiStyle::BindButton(*popup, *close, "Close", &PopupChangeMode::Close);
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

void PopupChangeMode::RegisterTemplate() {
    PanelTemplates::Register("PopupChangeMode", UiPanelType::PopupChangeMode, BuildPopupChangeMode);
}

PopupChangeMode* PopupChangeMode::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupChangeMode>(UiPanelType::PopupChangeMode);
    if (!popup)
        return nullptr;
    // Recorded before OnAppear, so code run from there already finds the popup through Instance().
    _instance = popup;
    popup->OnAppear();
    return popup;
}

void PopupChangeMode::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupChangeMode::Init() {
    for (const auto& button : changeModeButtons) {
        if (ChangeModeButton* entry = button.Get())
            entry->Init();
    }
}

// The entry is still used after Close, so closing has to leave the button object alive until this
// method returns.
void PopupChangeMode::Choose(ChangeModeButton& button) {
    // The new mode's main screen opens on its own once its scene has loaded.
    Close();
    button.ChangeMode();
}

void PopupChangeMode::OpenPractice() {
    Close();
    PopupPractice::Show();
}

void PopupChangeMode::OnDisappear() {
    UIPanel::OnDisappear();
    // Just the recorded popup clears the record; an older one that disappears late leaves a newer
    // one's entry in place.
    if (_instance == this)
        _instance.Reset();
}

}  // namespace game
