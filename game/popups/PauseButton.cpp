#include "game/popups/PauseButton.h"

#include "engine/ui/RectTransform.h"
#include "game/popups/PopupPause.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {
constexpr engine::Vec2 kSize{150, 150};
// Below the top edge where a phone's status bar and notch sit.
constexpr engine::Vec2 kFromCorner{-110, -190};
}  // namespace

VLButton* PauseButton::AddTo(UIPanel& playScreen) {
    VLButton* button = UiStyle::IconButton(playScreen.transform(), "Pause", UiIcons::Pause, kSize);
    button->GetComponent<engine::ui::RectTransform>()->Place({1, 1}, kSize, kFromCorner);
    button->onClick.AddListener("Pause", [] { PopupPause::Show(); });
    UiStyle::RegisterButton(playScreen.GetId(), "Pause", *button);
    return button;
}

}  // namespace game
