#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/GameBehaviour.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace game {

// A cell showing an item's picture and its quantity.
class UIItem : public GameBehaviour {
public:
    engine::Ref<UISprite> ItemIcon;
    engine::Ref<UILabel> QuantityLb;
    engine::Ref<engine::ui::Button> Interaction;
    std::string CodeName;
    int ItemIndex = 0;
    bool PixelPerfect = false;

    // Shows the atlas picture named codeName (at its own size with
    // PixelPerfect) and the quantity with group separators.
    virtual void Init(const std::string& codeName, std::int64_t quantity);
};

}  // namespace game
