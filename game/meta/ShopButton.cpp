/*
 * Shows one shop item, taken from whichever config its type selects, and sets the lock overlay
 * from the player's data. Start does this once; UpdateStatus has to be called again after
 * ownership changes, since nothing here watches for it.
 */
#include "game/meta/ShopButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/GameManager.h"
#include "game/meta/Wardrobe.h"
#include "game/ui/UiSprites.h"

namespace game {

void ShopButton::Start() {
    if (engine::ui::Image* picture = icon.Get())
        picture->sprite = world().System<UiSprites>().Get(ItemIcon());
    UpdateStatus();
}

void ShopButton::UpdateStatus() {
    if (engine::GameObject* lock = overlay.Get())
        lock->SetActive(Status() == 0);
}

void ShopButton::SetOutline(bool enable) {
    if (engine::GameObject* frame = outline.Get())
        frame->SetActive(enable);
    // Plays on each call with true, even when the outline is already on.
    if (enable)
        AudioAssistant::Shot(TypeSound::Button);
}

int ShopButton::ItemId() const {
    return type == BUTTON_TYPE::SKIN ? static_cast<int>(skinConfig.ID) : static_cast<int>(backpackConfig.ID);
}

const SpriteId& ShopButton::ItemIcon() const {
    return type == BUTTON_TYPE::SKIN ? skinConfig.Icon : backpackConfig.Icon;
}

int ShopButton::Status() const {
    const GameManager* manager = GameManager::Existing();
    // Without a game manager the item counts as locked.
    return manager ? Wardrobe::Status(manager->data.user, type, ItemId()) : 0;
}

bool ShopButton::outlined() const {
    const engine::GameObject* frame = outline.Get();
    return frame && frame->activeSelf();
}

}  // namespace game
