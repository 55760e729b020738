#pragma once

#include <functional>

#include "game/core/GameTypes.h"

namespace game {

struct LevelResult;
struct PracticeResult;
struct SkinConfig;

// The panels the level flow opens, installed by the screens when they are
// registered (the flow stands under them and never includes one). An empty
// entry opens nothing.
struct LevelPanels {
    // The arena's play screen for a level of that type.
    std::function<void(LEVEL_TYPE levelType)> showPlayScreen;
    // The play screen of a practice match of that type: no level caption, no grab-pack offer.
    std::function<void(LEVEL_TYPE levelType)> showPracticePlayScreen;
    std::function<void(const LevelResult& result)> showVictory;
    std::function<void(const LevelResult& result)> showDefeat;
    // The skin-unlock progress towards skin at progress (0..1); onClose runs
    // each time it closes. False when it could not be opened.
    std::function<bool(const SkinConfig& skin, float progress, std::function<void()> onClose)>
        showUnlockProgress;
    // The results card of a practice match that has ended.
    std::function<void(const PracticeResult& result)> showPracticeResult;
};

}  // namespace game
