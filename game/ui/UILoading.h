#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

// The loading overlay the panel manager shows while a scene loads: a
// backdrop picture, a line of text and a progress bar from 0 to 1.
class UILoading : public engine::Component {
public:
    engine::Ref<engine::ui::Image> loadingBg;
    engine::Ref<engine::ui::Label> loadingLb;
    engine::Ref<engine::ui::Slider> progressBar;
    engine::Ref<engine::GameObject> root;  // shown from the start to the end of a load

    // Builds the overlay, hidden, under the loading layer.
    static UILoading* Build(engine::Transform& layer);

    void ChangeLoadingBackground(const engine::Sprite& sprite);
    void Write(const std::string& text);
    // Stops the bar's running move, then moves it linearly towards p at
    // speed units per second. A speed of 0 or less sets it at once.
    void Progress(float p, float speed);
};

}  // namespace game
