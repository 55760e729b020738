/*
 * Builds the two overlays under a button's holder and returns them, so that the button's own
 * component can switch the badge and write the time.
 */
#include "game/meta/ButtonBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiStyle.h"

namespace game::ButtonBadge {

engine::GameObject* BuildNotif(engine::Transform& holder) {
    engine::ui::Image* dot = UiStyle::Box(holder, "notif", {64, 64}, UiPalette::Danger, 32);
    // Keeps the dot out of pointer hits, so it does not take a tap meant for the button beneath.
    dot->raycastTarget = false;
    dot->rectTransform()->SetAnchoredPosition({62, 88});
    UiStyle::Title(dot->transform(), "Mark", "!", 48, {64, 64});
    dot->gameObject().SetActive(false);
    return &dot->gameObject();
}

engine::ui::Label* BuildTimeText(engine::Transform& holder) {
    engine::ui::Label* text = UiStyle::Title(holder, "timeText", "", 36, {220, 50});
    text->color = UiPalette::Gold;
    text->rectTransform()->SetAnchoredPosition({0, -40});
    return text;
}

}  // namespace game::ButtonBadge
