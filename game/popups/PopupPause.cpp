/*
 * Shows the pause menu and keeps the world paused while it is open. OnAppear sets the PauseMenu
 * reason, and OnDisappear and OnDisable both clear it, so the button handlers never touch the
 * pause themselves. Show creates the panel from the registered template, records it and starts the
 * opening.
 */
#include "game/popups/PopupPause.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/popups/PopupSetting.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

constexpr engine::Vec2 kBodySize{820, 900};
// The rows sit at y 140, -50 and -240, 190 apart, so buttons 150 high leave gaps of 40; a taller
// button needs a wider step.
constexpr engine::Vec2 kRowButtonSize{560, 150};

VLButton* MenuButton(engine::Transform& card, const char* name, const char* caption, std::string_view icon,
                     const engine::Color& face, float y) {
    VLButton* button = UiStyle::Button(card, name, caption, face, kRowButtonSize);
    button->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, y});
    // The caption moves 40 to the right to make room for the icon, which is anchored to the
    // button's left edge. Both use a y of 7, so change the two together.
    if (engine::ui::Label* label = UiStyle::CaptionOf(*button))
        label->rectTransform()->SetAnchoredPosition({40, 7});
    UiStyle::Icon(button->transform(), "Icon", icon, {96, 96})
        ->rectTransform()
        ->Place({0, 0.5f}, {96, 96}, {80, 7});
    return button;
}

engine::GameObject* BuildPopupPause(engine::Transform* parent) {
    auto* panel = UiStyle::MakePanel<PopupPause>(parent, "PopupPause");
    engine::Transform& top = panel->transform();
    UiStyle::Dim(top);
    engine::ui::Image* body = UiStyle::Body(top, kBodySize);
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "PAUSED")->rectTransform()->SetAnchoredPosition({0, 330});

    VLButton* resume = MenuButton(card, "Close", "RESUME", UiIcons::Play, UiPalette::Confirm, 140);
    UiStyle::BindButton(*panel, *resume, "Close", "Resume", &PopupPause::Resume);
    VLButton* settings =
        MenuButton(card, "OpenSetting", "SETTINGS", UiIcons::Settings, UiPalette::Primary, -50);
    UiStyle::BindButton(*panel, *settings, "OpenSetting", &PopupPause::OpenSetting);
    VLButton* home = MenuButton(card, "Home", "HOME", UiIcons::Home, UiPalette::Danger, -240);
    UiStyle::BindButton(*panel, *home, "Home", &PopupPause::Home);

    UiStyle::AddPopupAnimation(*panel, *body->rectTransform());
    return &panel->gameObject();
}

}  // namespace

void PopupPause::RegisterTemplate() {
    PanelTemplates::Register("PopupPause", UiPanelType::PopupPause, BuildPopupPause);
}

PopupPause* PopupPause::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupPause>(UiPanelType::PopupPause);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear();
    return popup;
}

PopupPause* PopupPause::Instance() {
    return _instance.Get();
}

void PopupPause::OnAppear() {
    UIPanel::OnAppear();
    world().SetPaused(engine::PauseReason::PauseMenu, true);
}

void PopupPause::OnDisappear() {
    UIPanel::OnDisappear();
    world().SetPaused(engine::PauseReason::PauseMenu, false);
    // Clears the reference just when it still points here, so a popup shown later keeps its own.
    if (_instance == this)
        _instance.Reset();
}

void PopupPause::OnDisable() {
    // Hidden by other means than a close: the game must not stay stopped.
    world().SetPaused(engine::PauseReason::PauseMenu, false);
}

// Does not unpause directly: the world runs again when the closing panel reaches OnDisappear or
// OnDisable.
void PopupPause::Resume() {
    Close();
}

// The pause menu is not closed here, so its pause reason stays set when the settings open over it.
void PopupPause::OpenSetting() {
    PopupSetting::Show();
}

// Starts the close before leaving the level; without a game manager the popup still closes and the
// level just goes on.
void PopupPause::Home() {
    Close();
    if (GameManager* manager = Gm())
        manager->LeaveLevel();
}

}  // namespace game
