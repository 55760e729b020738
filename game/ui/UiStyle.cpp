/*
 * Builds the interface's widgets out of a few layers of helpers. Element makes the bare object,
 * Stretched and Inset size it against its parent, and Box, Icon and Text put a graphic on it, from
 * which the bodies, buttons and bars are composed. In composed widgets one graphic is meant to
 * take the presses, so the decorative layers above it switch raycastTarget off. The panel
 * animations rely on the CanvasGroup that PanelRootObject adds, so the panel must be made first.
 */
#include "game/ui/UiStyle.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/ButtonAnim.h"
#include "game/ui/PanelAnim.h"
#include "game/ui/UiSprites.h"
#include "game/ui/VLButton.h"

namespace game::UiStyle {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Scales the three color channels and leaves alpha alone, so a translucent color stays equally
// translucent.
Color Darker(const Color& color, float factor = 0.72f) {
    return Color{color.r * factor, color.g * factor, color.b * factor, color.a};
}

// An element filling its parent, inset by the given margins.
GameObject* Inset(engine::Transform& parent, const std::string& name, float left, float right, float top,
                  float bottom) {
    GameObject* object = Stretched(parent, name);
    auto* area = object->GetComponent<ui::RectTransform>();
    // On a stretched rectangle the size delta is added to the parent's size, so the negated
    // margins shrink it.
    area->SetSizeDelta({-(left + right), -(top + bottom)});
    // Unequal margins move the centre by half their difference. The face in Body has 10 above and
    // 22 below, so it becomes 32 shorter and sits 6 higher.
    area->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return object;
}

}  // namespace

GameObject* Element(engine::Transform& parent, const std::string& name, Vec2 size) {
    GameObject* object = parent.gameObject().world().CreateGameObject(name, &parent);
    object->layer = ui::kUiLayer;
    object->AddComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, size);
    return object;
}

// Element's default size only lasts until Stretch replaces the centred placement.
GameObject* Stretched(engine::Transform& parent, const std::string& name) {
    GameObject* object = Element(parent, name);
    object->GetComponent<ui::RectTransform>()->Stretch();
    return object;
}

namespace detail {

GameObject* PanelRootObject(engine::Transform* parent, const std::string& name) {
    // A panel without a parent goes to the current world; otherwise it must join the world its
    // parent lives in.
    engine::World& world = parent ? parent->gameObject().world() : engine::World::Current();
    GameObject* object = world.CreateGameObject(name, parent);
    object->layer = ui::kUiLayer;
    object->AddComponent<ui::RectTransform>()->Stretch();
    object->AddComponent<ui::Canvas>();
    // AddPopupAnimation and AddScreenFade later fetch this group as the graphic they fade.
    object->AddComponent<ui::CanvasGroup>();
    return object;
}

}  // namespace detail

ui::Image* Box(engine::Transform& parent, const std::string& name, Vec2 size, const Color& color,
               float cornerRadius) {
    auto* image = Element(parent, name, size)->AddComponent<ui::Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

ui::Image* Dim(engine::Transform& parent) {
    auto* image = Stretched(parent, "Dim")->AddComponent<ui::Image>();
    image->color = UiPalette::Dim;
    return image;
}

ui::Image* Body(engine::Transform& parent, Vec2 size) {
    // The rim's corner radius is 6 larger than the face's, 42 against 36, so the curves follow
    // each other. The deeper bottom margin makes the card look thick.
    ui::Image* rim = Box(parent, "Body", size, UiPalette::PanelEdge, kCornerRadius + 6);
    auto* face = Inset(rim->transform(), "Face", 10, 10, 10, 22)->AddComponent<ui::Image>();
    face->color = UiPalette::Panel;
    face->cornerRadius = kCornerRadius;
    // Presses pass through to the rim beneath, which is the image the caller gets back.
    face->raycastTarget = false;
    return rim;
}

ui::Image* Icon(engine::Transform& parent, const std::string& name, std::string_view icon, Vec2 size) {
    auto* image = Element(parent, name, size)->AddComponent<ui::Image>();
    // The sprite comes from the parent's world, since textures are made per world. An unknown name
    // still yields an image, with an empty sprite.
    image->sprite = parent.gameObject().world().System<UiSprites>().Get(icon);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

ui::Label* Text(engine::Transform& parent, const std::string& name, const std::string& text, float fontSize,
                const Color& color, Vec2 size) {
    auto* label = Element(parent, name, size)->AddComponent<ui::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

ui::Label* Title(engine::Transform& parent, const std::string& name, const std::string& text, float fontSize,
                 Vec2 size) {
    ui::Label* label = Text(parent, name, text, fontSize, UiPalette::TextLight, size);
    label->bold = true;
    // The outline grows with the text: 96 units give 6.72, and a 60 unit button caption gives 4.2.
    label->outlineWidth = fontSize * 0.07f;
    label->outlineColor = UiPalette::Outline;
    label->shadow = true;
    return label;
}

namespace {

VLButton* MakeButton(GameObject& object) {
    object.AddComponent<ui::CanvasGroup>();
    auto* button = object.AddComponent<VLButton>();
    auto* animator = object.AddComponent<ButtonAnim>();
    animator->pressAnimType = ButtonAnim::PressAnimType::Scale;
    animator->pressedTargetScale = {0.92f, 0.92f};
    animator->btnSound = TypeSound::Button;
    animator->unscaleTime = true;
    button->buttonAnim = animator;
    // The engine's own transition is off because ButtonAnim already answers a press by scaling to
    // 0.92.
    button->transition = ui::Selectable::Transition::None;
    return button;
}

}  // namespace

VLButton* Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                 const Color& face, Vec2 size) {
    // The darker box is the button itself and takes the presses; the face covers all but its
    // lowest 14 units, which remain visible as the lip.
    ui::Image* lip = Box(parent, name, size, Darker(face), kCornerRadius);
    auto* top = Inset(lip->transform(), "Face", 0, 0, 0, 14)->AddComponent<ui::Image>();
    top->color = face;
    top->cornerRadius = kCornerRadius;
    top->raycastTarget = false;
    // Keeps 15 units free on each side and leaves out the lip's height, so a 460 by 160 button has
    // a 430 by 146 caption.
    ui::Label* label = Title(lip->transform(), "Caption", caption, kButtonTextSize, size - Vec2{30, 14});
    // Raised by half the lip's 14 units, which centres the caption on the face instead of on the
    // whole button.
    label->rectTransform()->SetAnchoredPosition({0, 7});
    VLButton* button = MakeButton(lip->gameObject());
    button->targetGraphic = top;
    return button;
}

VLButton* IconButton(engine::Transform& parent, const std::string& name, std::string_view icon, Vec2 size) {
    ui::Image* image = Icon(parent, name, icon, size);
    // Icon lets presses through, but here the picture is the button's only graphic and has to
    // catch them.
    image->raycastTarget = true;
    VLButton* button = MakeButton(image->gameObject());
    button->targetGraphic = image;
    return button;
}

// Finds the label by the child name Button gives it, so the two must agree. A button from
// IconButton has no such child and yields null.
ui::Label* CaptionOf(VLButton& button) {
    engine::Transform* caption = button.transform().Find("Caption");
    return caption ? caption->gameObject().GetComponent<ui::Label>() : nullptr;
}

ui::Slider* Bar(engine::Transform& parent, const std::string& name, Vec2 size) {
    float radius = size.y / 2;
    ui::Image* track = Box(parent, name, size, UiPalette::Track, radius);
    track->raycastTarget = false;
    GameObject* area = Inset(track->transform(), "FillArea", 6, 6, 6, 6);
    auto* fill = Stretched(area->transform(), "Fill")->AddComponent<ui::Image>();
    fill->color = UiPalette::Fill;
    // The fill sits 6 units inside the track, so its radius is 6 smaller: a bar 40 high has radii
    // 20 and 14. Heights should stay above 12.
    fill->cornerRadius = radius - 6;
    fill->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<ui::Slider>();
    slider->fillRect = fill->rectTransform();
    // The slider only displays a value; code sets it and the player cannot drag it.
    slider->interactable = false;
    slider->transition = ui::Selectable::Transition::None;
    return slider;
}

PanelAnim* AddPopupAnimation(UIPanel& panel, ui::RectTransform& body) {
    auto* animator = panel.gameObject().AddComponent<PanelAnim>();
    animator->animIn = PanelAnim::AnimInType::FromScale;
    animator->initScale = 0.6f;
    animator->animInTime = 0.3f;
    animator->animInEasingType = EasingType::OutBack;
    animator->animOut = PanelAnim::AnimOutType::ToScale;
    animator->targetScale = 0.6f;
    animator->animOutTime = 0.2f;
    animator->animOutEasingType = EasingType::InBack;
    animator->unscaleTime = true;
    // Only the body changes size; the dimmed backdrop stays outside the scaling and just fades
    // with the group below.
    animator->popup = &body;
    animator->rootGraphic = panel.GetComponent<ui::CanvasGroup>();
    panel.panelAnimator = animator;
    return animator;
}

PanelAnim* AddScreenFade(UIPanel& panel) {
    auto* animator = panel.gameObject().AddComponent<PanelAnim>();
    animator->animIn = PanelAnim::AnimInType::FadeAlpha;
    animator->animInTime = 0.25f;
    animator->animOut = PanelAnim::AnimOutType::FadeAlpha;
    animator->animOutTime = 0.2f;
    animator->unscaleTime = true;
    animator->rootGraphic = panel.GetComponent<ui::CanvasGroup>();
    panel.panelAnimator = animator;
    return animator;
}

// A number without a name, such as 24, gives a path that starts with the slash.
std::string ButtonPath(UiPanelType panel, std::string_view field) {
    return std::string(UiPanelTypeName(panel)) + "/" + std::string(field);
}

void RegisterButton(UiPanelType panel, std::string_view field, ui::Button& button) {
    // The registry belongs to the button's world, so equal paths in two worlds do not collide.
    button.world().System<ui::UiSystem>().buttons().Register(ButtonPath(panel, field), &button);
}

}  // namespace game::UiStyle
