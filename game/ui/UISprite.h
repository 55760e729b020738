#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/ui/SpriteAtlas.h"

namespace game {

// An image that shows pictures of an atlas by name.
class UISprite : public engine::Component {
public:
    const SpriteAtlas* Atlas = nullptr;  // not owned
    engine::Ref<engine::ui::Image> image;

    // The atlas's picture called spriteName (an empty picture when it has
    // none); nothing without an atlas or an image.
    void SetSprite(const std::string& spriteName);
    // Keeps the color, changes its alpha.
    void SetAlpha(float alpha);
    void SetColor(const engine::Color& color);
    // The image takes its picture's own size.
    void MakePixelPerfect();
    void Show();
    void Hide();

    // Takes its own image when none is set.
    void Start() override;
};

}  // namespace game
