/*
 * Builds one leaderboard row and fills it from either a place or a kill count, computing the other
 * through a pair of curves scaled by noise. Build creates the widgets and installs the curves, so
 * it comes first; InitByRank or InitByKill then sets rank and kill and calls ShowLabels, which
 * also picks the title through InitMetaRank. UpdateRank later runs the two number labels from
 * those stored values to new ones.
 */
#include "game/meta/RankListItem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/meta/RankCurveConfig.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiStyle.h"
#include "game/ui/UiSprites.h"
#include "game/util/PlayerNameText.h"
#include "game/util/Utils.h"

namespace game {

namespace {

constexpr float kNameWidth = 250;
constexpr float kNameSize = 38;
constexpr float kSmallestNameSize = 22;

// A curve value as a whole number the labels can hold.
int ClampToInt(double value) {
    // Converting a double outside int's range is undefined, so both ends are cut off first. As
    // negated comparisons, the tests also catch NaN, which comes out as INT_MIN.
    if (!(value > INT_MIN))
        return INT_MIN;
    if (!(value < INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

RankListItem* RankListItem::Build(engine::Transform& parent, const std::string& name, bool highlighted) {
    using engine::Vec2;
    const engine::Color face = highlighted ? UiPalette::Gold : UiPalette::Panel;
    const engine::Color edge = highlighted ? UiPalette::GoldDark : UiPalette::PanelEdge;
    engine::ui::Image* back = UiStyle::Box(parent, name, {kWidth, kHeight}, edge, 26);
    back->raycastTarget = false;
    back->rectTransform()->SetPivot({0.5f, 1});
    engine::Transform& row = back->transform();
    engine::ui::Image* top = UiStyle::Box(row, "Face", {kWidth - 8, kHeight - 12}, face, 22);
    top->raycastTarget = false;
    top->rectTransform()->SetAnchoredPosition({0, 3});

    auto* item = back->gameObject().AddComponent<RankListItem>();
    item->canvasGroup = back->gameObject().AddComponent<engine::ui::CanvasGroup>();
    const RankCurveConfig& curves = RankCurveConfig::Current();
    // Needed before either InitBy method, as both look values up in these curves.
    item->UseCurves(curves.RankToKillCurve(), curves.KillToRankCurve(), curves.noise);

    const engine::Color ink = highlighted ? UiPalette::Outline : UiPalette::TextDark;
    item->rankText = UiStyle::Text(row, "rankText", "", 44, ink, {210, 80});
    item->rankText->bold = true;
    item->rankText->alignH = engine::TextAlignH::Left;
    item->rankText->rectTransform()->Place({0, 0.5f}, {210, 80}, {24, 0});
    item->rankIcon = UiStyle::Icon(row, "rankIcon", "rank_rookie", {86, 86});
    item->rankIcon->rectTransform()->Place({0, 0.5f}, {86, 86}, {250, 0});
    item->nameText = UiStyle::Text(row, "nameText", "", kNameSize, ink, {kNameWidth, 56});
    item->nameText->bold = true;
    item->nameText->alignH = engine::TextAlignH::Left;
    item->nameText->rectTransform()->Place({0, 0.5f}, {kNameWidth, 56}, {336, 16});
    item->metaRankText = UiStyle::Text(
        row, "metaRankText", "", 30, highlighted ? UiPalette::Outline : UiPalette::Header, {kNameWidth, 40});
    item->metaRankText->alignH = engine::TextAlignH::Left;
    item->metaRankText->rectTransform()->Place({0, 0.5f}, {kNameWidth, 40}, {336, -28});
    UiStyle::Icon(row, "killIcon", UiIcons::EnemyDown, {56, 56})
        ->rectTransform()
        ->Place({1, 0.5f}, {56, 56}, {-180, 0});
    item->killText = UiStyle::Text(row, "killText", "", 42, ink, {150, 70});
    item->killText->bold = true;
    item->killText->alignH = engine::TextAlignH::Right;
    item->killText->rectTransform()->Place({1, 0.5f}, {150, 70}, {-24, 0});
    return item;
}

// Scales by noise, then floors, so a place covers the curve values from itself up to the next
// whole number; anything under 2 counts as place 1. On the fallback curve with the default noise,
// 10 kills become 10.54, the curve gives about 499894.6 and the place is 499,894.
int RankListItem::KillToRank(int k) const {
    const double place =
        std::floor(static_cast<double>(killToRankCurve.Evaluate(_noise * static_cast<float>(k))));
    return place < 2 ? 1 : ClampToInt(place);
}

// Reads the curve at r + 0.9, inside the span that KillToRank floors back to r, then undoes the
// noise. On the fallback curve place 1 gives about 49,999.91, which divided by 1.054321 rounds to
// 47,424. Rounding to whole kills can still shift the place on the way back. Negative results
// become 0.
int RankListItem::RankToKill(int r) const {
    const double kills =
        std::nearbyint(static_cast<double>(rankToKillCurve.Evaluate(static_cast<float>(r) + 0.9f)) / _noise);
    return kills < 0 ? 0 : ClampToInt(kills);
}

void RankListItem::UseCurves(const engine::AnimationCurve& toKill, const engine::AnimationCurve& toRank,
                             float noise) {
    rankToKillCurve = toKill;
    killToRankCurve = toRank;
    _noise = noise;
}

std::string RankListItem::RankLabel(int place) {
    return "#" + Utils::ToFormatString(place);
}

// The given place is kept instead of being recomputed from the kills, because several places can
// share one whole kill count. A place of 0 or less makes the row invisible and leaves its values
// and labels alone.
void RankListItem::InitByRank(int initRank, bool isPlayer) {
    if (initRank <= 0) {
        if (canvasGroup)
            canvasGroup->alpha = 0;
        return;
    }
    rank = initRank;
    kill = RankToKill(initRank);
    ShowLabels(isPlayer);
}

void RankListItem::InitByKill(int initKill, bool isPlayer) {
    kill = initKill;
    rank = KillToRank(initKill);
    ShowLabels(isPlayer);
}

void RankListItem::ShowLabels(bool isPlayer) {
    if (rankText)
        rankText->text = RankLabel(rank);
    if (nameText) {
        std::string name;
        if (isPlayer) {
            GameManager* manager = Gm();
            name = manager ? PlayerNameText::ForRichText(manager->data.user.name) : std::string();
            if (name.empty())
                name = "Player";
        } else {
            name = Utils::GetNameByRank(rank);
        }
        nameText->text = name;
        // A long name shrinks to its box instead of running into the kills.
        nameText->fontSize = kNameSize;
        // Measured at full size, since a size left from an earlier shrink would give too small a
        // width. A width of 400 gives 38 * 250 / 400 = 23.75; a width of 500 would give 19 and
        // stops at 22, where the text can still pass its box.
        const float width = nameText->GetPreferredSize().x;
        if (width > kNameWidth)
            nameText->fontSize = std::max(kNameSize * kNameWidth / width, kSmallestNameSize);
    }
    if (killText)
        killText->text = Utils::ToFormatString(kill);
    InitMetaRank(kill);
}

void RankListItem::InitMetaRank(int killCount) {
    ConfigManager* config = Cfg();
    if (!config)
        return;
    // There is no break: each reached entry overwrites the previous one, so with ascending
    // requirements the highest reached title stays. If none is reached, the row keeps the title
    // and icon it had.
    for (const GameConfig::Rank& entry : config->gameCfg.Ranks) {
        if (killCount < entry.KillRequire)
            continue;
        if (metaRankText)
            metaRankText->text = entry.Text;
        if (rankIcon)
            rankIcon->sprite = world().System<UiSprites>().Get(entry.Icon);
    }
}

// Animates only the two labels: rank and kill keep their values, so a repeated call starts from
// the same numbers. Both tweens share duration and delay, so place and kills move together. The
// callbacks hold Refs to the labels, not the row, and test them at each step.
void RankListItem::UpdateRank(int updatedKill, float duration, float delay) {
    engine::Ref<engine::ui::Label> placeLabel = rankText;
    engine::Ref<engine::ui::Label> killLabel = killText;
    engine::Tween::Int(rank, KillToRank(updatedKill), duration,
                       [placeLabel](int place) {
                           if (placeLabel)
                               placeLabel->text = RankLabel(place);
                       })
        .SetDelay(delay)
        .SetTarget(this);
    engine::Tween::Int(kill, updatedKill, duration,
                       [killLabel](int kills) {
                           if (killLabel)
                               killLabel->text = Utils::ToFormatString(kills);
                       })
        .SetDelay(delay)
        .SetTarget(this);
}

}  // namespace game
