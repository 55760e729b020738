/*
 * Passes picture, color, size and visibility changes on to one UI image, and does nothing while
 * there is no image.
 */
#include "game/ui/UISprite.h"

namespace game {

void UISprite::Start() {
    // An image assigned beforehand is kept. Without one, calls made before Start have no effect.
    if (!image)
        image = GetComponent<engine::ui::Image>();
}

void UISprite::SetSprite(const std::string& spriteName) {
    engine::ui::Image* target = image.Get();
    if (!Atlas || !target)
        return;
    target->sprite = Atlas->GetSprite(spriteName).value_or(engine::Sprite{});
}

void UISprite::SetAlpha(float alpha) {
    if (engine::ui::Image* target = image.Get())
        target->color.a = alpha;
}

void UISprite::SetColor(const engine::Color& color) {
    if (engine::ui::Image* target = image.Get())
        target->color = color;
}

void UISprite::MakePixelPerfect() {
    if (engine::ui::Image* target = image.Get())
        target->SetNativeSize();
}

void UISprite::Show() {
    if (engine::ui::Image* target = image.Get())
        target->SetEnabled(true);
}

void UISprite::Hide() {
    if (engine::ui::Image* target = image.Get())
        target->SetEnabled(false);
}

}  // namespace game
