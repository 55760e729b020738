#include "game/arena/BombList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/arena/Bomb.h"

namespace game {

void BombList::Add(Bomb& bomb) {
    // A world torn down without callbacks frees its bombs unannounced; their entries read null.
    std::erase_if(_bombs, [](const engine::Ref<Bomb>& kept) { return !kept; });
    _bombs.emplace_back(&bomb);
}

void BombList::Remove(const Bomb& bomb) {
    std::erase_if(_bombs, [&](const engine::Ref<Bomb>& kept) { return !kept || kept.Get() == &bomb; });
}

std::vector<const Bomb*> BombList::Live() const {
    std::vector<const Bomb*> live;
    for (const engine::Ref<Bomb>& kept : _bombs) {
        const Bomb* bomb = kept.Get();
        if (bomb && !bomb->gameObject().IsDestroyed() && bomb->gameObject().activeInHierarchy())
            live.push_back(bomb);
    }
    return live;
}

}  // namespace game
