/*
 * Shows a fixed offline card that closes without any press. RegisterTemplate hands the builder to
 * the panel templates, Show asks the panel manager for a panel of that type, and OnAppear starts
 * the timed close, so registration has to come before the first Show.
 */
#include "game/popups/PopupNoInternet.h"

#include "game/popups/PopupTimedClose.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"

namespace game {

PopupNoInternet* PopupNoInternet::Show() {
    auto* popup = GUIManager::NewPanelAs<PopupNoInternet>(UiPanelType::PopupNoInternet);
    if (popup)
        popup->OnAppear();
    return popup;
}

void PopupNoInternet::OnAppear() {
    UIPanel::OnAppear();
    // Starts only after the base opening has run. Another OnAppear on the same panel starts the 3
    // seconds afresh, because CloseAfter cancels the earlier timer.
    CloseAfter(*this, kCloseSeconds);
}

namespace {

engine::GameObject* BuildPopupNoInternet(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupNoInternet>(parent, PopupNoInternet::kTemplateName);
    engine::Transform& root = popup->transform();
    engine::ui::Image* body = UiStyle::Body(root, {860, 420});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "Title", "No Internet", 80, {760, 120})
        ->rectTransform()
        ->Place({0.5f, 1}, {760, 120}, {0, -90});
    UiStyle::Text(card, "Message", "Check your connection and try again.", UiStyle::kTextSize,
                  UiPalette::TextDark, {760, 140})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {760, 140}, {0, -40});
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

void PopupNoInternet::RegisterTemplate() {
    PanelTemplates::Register(PopupNoInternet::kTemplateName, UiPanelType::PopupNoInternet,
                             BuildPopupNoInternet);
}

}  // namespace game
