/*
 * Keeps the side modes' controllers in one table and hands out references into it, so what a scene
 * installs through Of is what later callers read.
 */
#include "game/screens/SideModes.h"

#include "engine/core/ProcessState.h"

namespace game {

namespace {

struct Table {
    SideModeController colorRace;
    SideModeController challenge;
    SideModeController none;
};

Table& Modes() {
    static Table table;
    return table;
}

}  // namespace

SideModeController& SideModes::Of(SceneIndex scene) {
    Table& table = Modes();
    switch (scene) {
        case SceneIndex::ColorRace:
            return table.colorRace;
        case SceneIndex::Challenge:
            return table.challenge;
        default:
            break;
    }
    // Emptied on each such call, so nothing written into the shared entry reaches the next caller.
    table.none = {};
    return table.none;
}

namespace {
[[maybe_unused]] const bool kModesReset = engine::ProcessState::Register([] { Modes() = Table{}; });
}  // namespace

}  // namespace game
