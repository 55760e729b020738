/*
 * Keeps the model on the character's back in step with the saved choice, refreshing on enabling
 * and on each skin change.
 */
#include "game/arena/BackpackManager.h"

#include "engine/core/GameObject.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace game {

void BackpackManager::OnEnable() {
    Refresh();
    // The flag keeps it to one subscription, and stays false when no event manager was found, so
    // the next enabling tries again.
    if (!_listening) {
        if (EventGlobalManager* events = Evm()) {
            events->OnChangeSkin.Add(this, &BackpackManager::Refresh);
            _listening = true;
        }
    }
}

void BackpackManager::OnDisable() {
    if (!_listening)
        return;
    _listening = false;
    if (EventGlobalManager* events = EventGlobalManager::Existing())
        events->OnChangeSkin.Remove(this, &BackpackManager::Refresh);
}

void BackpackManager::Refresh() {
    GameManager* manager = Gm();
    // Without a manager the choice counts as NONE.
    const BACKPACK worn = manager ? manager->data.user.currentBackpack : BACKPACK::NONE;
    for (const Backpack& entry : backpacks) {
        if (entry.model)
            entry.model->SetActive(entry.id == worn);
    }
}

}  // namespace game
