/*
 * Keeps one shared table of links, which Reset empties in place.
 */
#include "game/core/GameLinks.h"

namespace game {

GameLinks& GameLinks::Current() {
    static GameLinks links;
    return links;
}

void GameLinks::Reset() {
    Current() = GameLinks{};
}

}  // namespace game
