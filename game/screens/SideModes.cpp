#include "game/screens/SideModes.h"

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
    table.none = {};
    return table.none;
}

void SideModes::Reset() {
    Modes() = Table{};
}

}  // namespace game
