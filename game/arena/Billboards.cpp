/*
 * Switches its own object off on enabling when ads are disabled.
 */
#include "game/arena/Billboards.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

void Billboards::OnEnable() {
    if (!GameManager::EnableAds())
        gameObject().SetActive(false);
}

}  // namespace game
