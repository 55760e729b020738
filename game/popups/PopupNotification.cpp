/*
 * Opens a notice whose text and lifetime come from the caller. The template carries an empty
 * label; Show makes the panel and passes message and duration to OnAppear, which fills the label
 * and starts the timed close.
 */
#include "game/popups/PopupNotification.h"

#include "game/popups/PopupTimedClose.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

engine::GameObject* BuildPopupNotification(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupNotification>(parent, PopupNotification::kTemplateName);
    engine::ui::Image* body = UiStyle::Body(popup->transform(), {900, 300});
    engine::ui::Label* message =
        UiStyle::Text(body->transform(), "Message", "", UiStyle::kTextSize, UiPalette::TextDark, {800, 220});
    message->wrap = true;
    popup->txtMessage = message;
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

PopupNotification* PopupNotification::Show(const std::string& message, float duration) {
    auto* popup = GUIManager::NewPanelAs<PopupNotification>(UiPanelType::PopupNotification);
    if (popup)
        popup->OnAppear(message, duration);
    return popup;
}

// This overload has other parameters than the base OnAppear and so doesn't override it: a call
// through UIPanel runs the base opening alone, with no message set and no timer started.
void PopupNotification::OnAppear(const std::string& message, float duration) {
    UIPanel::OnAppear();
    if (engine::ui::Label* label = txtMessage.Get())
        label->text = message;
    CloseAfter(*this, duration);
}

void PopupNotification::RegisterTemplate() {
    PanelTemplates::Register(kTemplateName, UiPanelType::PopupNotification, BuildPopupNotification);
}

}  // namespace game
