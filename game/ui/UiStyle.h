#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiPanelType.h"

namespace game {

class PanelAnim;
class VLButton;

// The one look of the game's interface, as builders that panel templates
// are made of: rounded buttons that shrink while pressed and click, bold
// outlined titles, cream popup bodies on a dimmed backdrop, the palette's
// colors and the painted icons. Every builder makes an object on the
// interface layer under parent, centred in it; the caller places it
// (rectTransform()->Place(...)). Sizes are canvas units.
namespace UiStyle {

// The banner ad's bar at the bottom centre of the screen (reference units):
// no button may sit in its place.
inline constexpr engine::Vec2 kBannerSize{1080, 170};

inline constexpr float kTitleSize = 96;
inline constexpr float kTextSize = 52;
inline constexpr float kButtonTextSize = 60;
inline constexpr float kCornerRadius = 36;
inline constexpr engine::Vec2 kButtonSize{460, 160};
inline constexpr engine::Vec2 kIconButtonSize{150, 150};

// A plain interface object with a RectTransform.
engine::GameObject* Element(engine::Transform& parent, const std::string& name,
                            engine::Vec2 size = {100, 100});
// An object that fills its parent.
engine::GameObject* Stretched(engine::Transform& parent, const std::string& name);

// The top object of a panel template, filling its layer: its own canvas and
// a canvas group, with the panel component T on it (root set).
template <typename T>
T* MakePanel(engine::Transform* parent, const std::string& name);

// A rounded box of one color; it takes presses.
engine::ui::Image* Box(engine::Transform& parent, const std::string& name, engine::Vec2 size,
                       const engine::Color& color, float cornerRadius = kCornerRadius);
// The backdrop behind a popup: the whole screen dimmed; presses stop there.
engine::ui::Image* Dim(engine::Transform& parent);
// A popup's body: a cream card with a rim and a drop shadow. Returns the card.
engine::ui::Image* Body(engine::Transform& parent, engine::Vec2 size);
// A painted icon (UiIcons) that keeps its aspect; it lets presses through.
engine::ui::Image* Icon(engine::Transform& parent, const std::string& name, std::string_view icon,
                        engine::Vec2 size);
// Text in the round bold face; it lets presses through.
engine::ui::Label* Text(engine::Transform& parent, const std::string& name, const std::string& text,
                        float fontSize = kTextSize, const engine::Color& color = UiPalette::TextDark,
                        engine::Vec2 size = {800, 100});
// A title: white, bold, with a dark outline and a soft shadow.
engine::ui::Label* Title(engine::Transform& parent, const std::string& name, const std::string& text,
                         float fontSize = kTitleSize, engine::Vec2 size = {960, 160});
// A rounded button with a darker lip, a bold caption, the press shrink and the click sound.
VLButton* Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                 const engine::Color& face = UiPalette::Primary, engine::Vec2 size = kButtonSize);
// A round button showing an icon (settings, close).
VLButton* IconButton(engine::Transform& parent, const std::string& name, std::string_view icon,
                     engine::Vec2 size = kIconButtonSize);
// The caption label of a button made by Button.
engine::ui::Label* CaptionOf(VLButton& button);
// A rounded bar from 0 to 1: a dark track and a green fill.
engine::ui::Slider* Bar(engine::Transform& parent, const std::string& name, engine::Vec2 size);

// The enter and leave animations of a popup: its body pops in from 0.6 with
// an overshoot and shrinks away, and the whole panel fades.
PanelAnim* AddPopupAnimation(UIPanel& panel, engine::ui::RectTransform& body);
// A screen that fades in and out.
PanelAnim* AddScreenFade(UIPanel& panel);

// The automation's name of a panel's button: "PopupShop/closeButton".
std::string ButtonPath(UiPanelType panel, std::string_view field);
// Makes the button findable (and pressable) under ButtonPath(panel, field).
void RegisterButton(UiPanelType panel, std::string_view field, engine::ui::Button& button);
// Runs action on the panel when the button is clicked (while the panel
// lives), as the click listener called handler, and registers the button
// for automation under handler.
template <typename Panel, typename Action>
void BindButton(Panel& panel, engine::ui::Button& button, const char* handler, Action action);
// The same, also registered under the button's field name.
template <typename Panel, typename Action>
void BindButton(Panel& panel, engine::ui::Button& button, const char* field, const char* handler,
                Action action);

namespace detail {
engine::GameObject* PanelRootObject(engine::Transform* parent, const std::string& name);
}

template <typename T>
T* MakePanel(engine::Transform* parent, const std::string& name) {
    engine::GameObject* object = detail::PanelRootObject(parent, name);
    T* panel = object->AddComponent<T>();
    panel->root = object->GetComponent<engine::ui::Canvas>();
    return panel;
}

template <typename Panel, typename Action>
void BindButton(Panel& panel, engine::ui::Button& button, const char* handler, Action action) {
    engine::Ref<Panel> self(&panel);
    button.onClick.AddListener(handler, [self, action] {
        if (self)
            std::invoke(action, *self.Get());
    });
    RegisterButton(panel.GetId(), handler, button);
}

template <typename Panel, typename Action>
void BindButton(Panel& panel, engine::ui::Button& button, const char* field, const char* handler,
                Action action) {
    RegisterButton(panel.GetId(), field, button);
    BindButton(panel, button, handler, action);
}

}  // namespace UiStyle

}  // namespace game
