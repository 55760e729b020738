/*
 * Turns a lifetime kill count into a stretch between two titles and draws it as a fill. Init walks
 * the configured ranks, writes the labels and icons and stores the two requirements; ProgressOf
 * measures a count against those stored numbers, and UpdateProgress animates the fill to the
 * result. Init has to run before the other two, since they work from the requirements it left
 * behind.
 */
#include "game/meta/ProgressRank.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ConfigManager.h"
#include "game/ui/UiSprites.h"
#include "game/util/Utils.h"

namespace game {

namespace {

constexpr const char* kTopTitle = "Immortal";

}  // namespace

void ProgressRank::Init(int currentKill) {
    // A count below every requirement leaves the current title's labels as they were.
    bool reachedAny = false;
    std::string currentTitle;
    std::string nextTitle;
    std::string currentRequire;
    std::string nextRequire;
    ConfigManager* config = Cfg();
    UiSprites& sprites = world().System<UiSprites>();
    if (config) {
        // Each reached entry overwrites the one before it and the first unreached one ends the
        // walk, which relies on ascending requirements. With requirements of 0, 100 and 500, a
        // count of 250 leaves 100 as current and 500 as next.
        for (const GameConfig::Rank& entry : config->gameCfg.Ranks) {
            if (entry.KillRequire <= currentKill) {
                reachedAny = true;
                currentTitle = entry.Text;
                currentRequire =
                    Utils::ToFormatString(entry.KillRequire) + (entry.KillRequire > 0 ? "\nkills" : "\nkill");
                if (currentRank)
                    currentRank->sprite = sprites.Get(entry.Icon);
                _currentRankRequire = entry.KillRequire;
                continue;
            }
            nextTitle = entry.Text;
            nextRequire = Utils::ToFormatString(entry.KillRequire) + "\nkills";
            if (nextRank)
                nextRank->sprite = sprites.Get(entry.Icon);
            _nextRankRequire = entry.KillRequire;
            break;
        }
    }
    // The top title has nothing above it: the bar shows the last stretch up to it instead.
    if (currentTitle == kTopTitle) {
        _currentRankRequire = 2000;
        _nextRankRequire = 3000;
        currentTitle = "Gold I";
        nextTitle = kTopTitle;
        currentRequire = "2000\nkills";
        nextRequire = "3000\nkills";
    }
    if (reachedAny && currentRankText)
        currentRankText->text = currentTitle;
    if (reachedAny && currentRankRequire)
        currentRankRequire->text = currentRequire;
    if (nextRankText)
        nextRankText->text = nextTitle;
    if (nextRankRequire)
        nextRankRequire->text = nextRequire;
    if (fill)
        fill->SetFillAmount(ProgressOf(currentKill));
}

// The result is not clamped: between 2000 and 3000, 2500 kills give 0.5 and 3500 give 1.5. Working
// in double keeps the subtractions from overflowing int and the division from dropping the
// fraction.
float ProgressRank::ProgressOf(int currentKill) const {
    const double span = static_cast<double>(_nextRankRequire) - _currentRankRequire;
    if (!(span > 0))
        return 1;
    return static_cast<float>((static_cast<double>(currentKill) - _currentRankRequire) / span);
}

void ProgressRank::UpdateProgress(int currentKill, float duration, float delay) {
    if (!fill)
        return;
    engine::ui::UiTweens::Fill(*fill, ProgressOf(currentKill), duration).SetDelay(delay);
}

}  // namespace game
