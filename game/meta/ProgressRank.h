#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

// The bar from the player's current rank title to the next one, with both
// titles, their icons and their kill requirements. The titles come from the
// game configuration's rank list (ascending requirements).
class ProgressRank : public GameBehaviour {
public:
    engine::Ref<engine::ui::Image> fill;  // its fill amount is the progress
    engine::Ref<engine::ui::Image> currentRank;
    engine::Ref<engine::ui::Image> nextRank;
    engine::Ref<engine::ui::Label> currentRankText;
    engine::Ref<engine::ui::Label> nextRankText;
    engine::Ref<engine::ui::Label> currentRankRequire;
    engine::Ref<engine::ui::Label> nextRankRequire;

    // Titles, icons, requirements and the fill for a lifetime kill count.
    // Past the last title the next title and requirement are empty. The top
    // title "Immortal" shows the bar from "Gold I" (2000 kills) to
    // "Immortal" (3000 kills).
    void Init(int currentKill);
    // Moves the fill from where it is to the progress of currentKill over
    // duration seconds, after delay; the titles stay.
    void UpdateProgress(int currentKill, float duration, float delay);

    int currentRankRequireKills() const { return _currentRankRequire; }
    int nextRankRequireKills() const { return _nextRankRequire; }
    // (kills - current requirement) / (next - current); 1 when the two
    // requirements leave no room between them.
    float ProgressOf(int currentKill) const;

private:
    int _currentRankRequire = 0;
    int _nextRankRequire = 0;
};

}  // namespace game
