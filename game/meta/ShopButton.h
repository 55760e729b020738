#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"
#include "game/core/SkinConfig.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class VLButton;

// One item of a shop tab: the item's icon, a lock overlay while the player
// does not own it, and an outline while it is the selected (worn or
// highlighted) one. The tab wires its press to the tab's item selection.
class ShopButton : public GameBehaviour {
public:
    enum class BUTTON_TYPE : int { SKIN = 0, BACKPACK = 1 };

    engine::Ref<engine::GameObject> outline;  // shown while the item is selected
    engine::Ref<engine::GameObject> overlay;  // shown while the item is locked
    BUTTON_TYPE type = BUTTON_TYPE::SKIN;
    SkinConfig skinConfig;          // the item when type is SKIN
    BackpackConfig backpackConfig;  // the item when type is BACKPACK
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<VLButton> button;  // the press that selects the item

    // Shows the item's icon and refreshes the lock.
    void Start() override;
    // The overlay is shown exactly while the item is locked.
    void UpdateStatus();
    // Shows or hides the outline; switching it on plays the button sound.
    void SetOutline(bool enable);

    // The item's Skin or BACKPACK value.
    int ItemId() const;
    const SpriteId& ItemIcon() const;
    // Its entry in the player's unlock list: 1 owned, 0 locked (also for an
    // entry the list lacks).
    int Status() const;
    bool outlined() const;
};

}  // namespace game
