#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace engine::ui {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

// One row of the kill leaderboard (the player's own row is one too). Other
// rows are made up from their place alone: the kills through the place curve,
// the name from the names list. Place 1 is the best; places grow as kills
// shrink.
class RankListItem : public GameBehaviour {
public:
    engine::Ref<engine::ui::Label> rankText;  // "#" and the place
    engine::Ref<engine::ui::Label> nameText;
    engine::Ref<engine::ui::Label> killText;
    engine::Ref<engine::ui::Label> metaRankText;  // the rank title of the row's kills
    engine::AnimationCurve rankToKillCurve;       // place to kills
    engine::AnimationCurve killToRankCurve;       // kills to place, the inverse
    engine::Ref<engine::ui::Image> rankIcon;
    int rank = 0;
    int kill = 0;
    // Hides the row (alpha 0) for a place of 0 or less; the row keeps its slot.
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    // Sets the row up for a place. A place of 0 or less only makes the row
    // invisible. isPlayer shows the saved player name ("Player" when empty).
    void InitByRank(int initRank, bool isPlayer);
    // Sets the row up for a kill count; the place follows from the curve.
    void InitByKill(int initKill, bool isPlayer);
    // Counts the labels from the row's place and kills to those of
    // updatedKill: duration seconds after delay. rank, kill and the title
    // stay as they were.
    void UpdateRank(int updatedKill, float duration, float delay);

    // The place of k kills: the kills-to-place curve at noise x k, rounded
    // down; anything below 2 is place 1.
    int KillToRank(int k) const;
    // The kills at place r: the place-to-kills curve at r + 0.9 divided by
    // the noise, to the nearest whole number (halves to even), at least 0.
    int RankToKill(int r) const;

    // Copies the curves and noise of the leaderboard's configuration into the row.
    void UseCurves(const engine::AnimationCurve& toKill, const engine::AnimationCurve& toRank, float noise);
    float noise() const { return _noise; }

    // "#" followed by the place with group separators: "#12,345".
    static std::string RankLabel(int place);

    // Size of one row, in canvas units.
    static constexpr float kWidth = 860;
    static constexpr float kHeight = 112;
    // Builds a row under parent in the leaderboard's look, with the curves of
    // RankCurveConfig::Current(); highlighted is the player's own gold row.
    // The row's pivot is its top edge, where a list view stops it.
    static RankListItem* Build(engine::Transform& parent, const std::string& name, bool highlighted);

private:
    void ShowLabels(bool isPlayer);
    // The title (and icon) of the last rank entry the kills reach; unchanged when none.
    void InitMetaRank(int killCount);

    float _noise = 1.054321f;
};

}  // namespace game
