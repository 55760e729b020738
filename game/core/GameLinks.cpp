/*
 * Holds the process's single set of links and replaces it with an empty one on reset.
 */
#include "game/core/GameLinks.h"

#include "engine/core/ProcessState.h"

namespace game {

GameLinks& GameLinks::Current() {
    static GameLinks links;
    return links;
}

namespace {
[[maybe_unused]] const bool kLinksReset = engine::ProcessState::Register([] { GameLinks::Current() = {}; });
}  // namespace

}  // namespace game
