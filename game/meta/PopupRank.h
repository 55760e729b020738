#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/flow/LevelResult.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Label;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace game {

class ProgressRank;
class RankListItem;
class VLButton;

// The kill-rank popup after an arena level, won or lost: the player's place
// on a made-up kill leaderboard, the progress to the next rank title, and the
// claim of the level's kills into the lifetime count, once for free or
// tripled after a rewarded ad. The rows are built around the place the kills
// would reach; both list views stand at the old place, and the claim scrolls
// them to the new one. OK goes on to the next level after a win and retries
// after a loss.
//
// The two list views hold the same rows: the upper one shows the rows above
// the player's row (its rows stop at its bottom edge), the lower one the rows
// below it (they start at its top edge), so the player's row sits in the list
// at its place.
class PopupRank : public UIPanel {
public:
    engine::Ref<engine::ui::Label> killText;  // the level's kills
    engine::Ref<engine::ui::ScrollRect> scrollViewTop;
    engine::Ref<engine::ui::ScrollRect> scrollViewBottom;
    engine::Ref<engine::ui::RectTransform> topContent;
    engine::Ref<engine::ui::RectTransform> bottomContent;
    engine::Ref<RankListItem> playerRank;
    engine::Template listItemTemplate;  // builds one row under the given parent
    engine::Ref<VLButton> okButton;
    engine::Ref<VLButton> getKillButton;
    engine::Ref<VLButton> getX3KillButton;
    engine::Ref<ProgressRank> progressRank;
    std::vector<engine::Ref<engine::GameObject>> hasKill;     // shown when the level had kills
    std::vector<engine::Ref<engine::GameObject>> notHasKill;  // shown when it had none

    // The open popup, or null.
    static PopupRank* Instance() { return _instance.Get(); }
    // Opens the popup for the level's kills (result.kills); isWin chooses
    // what OK does. Null (logged by the manager) when the panel cannot be made.
    static PopupRank* Show(const LevelResult& result, bool isWin);
    // The panel's own opening stays callable beside this one.
    using UIPanel::OnAppear;
    void OnAppear(int lvKillCount);

    // Button handlers. GetKill claims the kills (with none, it is OK);
    // GetX3Kill asks for the "GetX3Kill" rewarded ad.
    void GetKill();
    void GetX3Kill();
    // The ad's reward: three times the level's kills, or 5 for a level without any.
    void OnCompleteAds();
    // Closes the popup, then NextLevel after a win or Retry after a loss. Once per showing.
    void Ok();

    // The leaderboard routine (see the class comment). firstInit false also
    // runs the rank update.
    engine::Routine Init(int lvKillCount, bool firstInit);
    // Adds the level's kills to the lifetime count, counts the player's row
    // up and scrolls both views to the new place.
    void UpdateRankAnimation();
    // Scrolls the view so that child's top edge stands at the content's
    // anchor: at once, or animated (with the player's row growing and the OK
    // button coming up afterwards).
    void SnapTo(engine::ui::ScrollRect& scroller, engine::ui::RectTransform& child, bool immediate);

    // The places the upper list shows, in order, for the player's place
    // before (lastRank) and after (newRank) the claim.
    static std::vector<int> ListPlaces(int lastRank, int newRank);

    int levelKillCount() const { return _levelKillCount; }
    bool isWin() const { return _isWin; }
    const std::vector<engine::Ref<RankListItem>>& topListItems() const { return _topListItems; }
    const std::vector<engine::Ref<RankListItem>>& bottomListItems() const { return _bottomListItems; }

    UiPanelType GetId() const override { return UiPanelType::PopupRank; }
    bool WaitsForAnswer() const override { return true; }
    void OnDisappear() override;
    // The developers' key "k" (DebugKeys) runs the rank update once more.
    void Update() override;

    // Registers the "PopupRank" template (and the rank pictures).
    static void RegisterTemplate();

private:
    RankListItem* AddRow(engine::ui::RectTransform* content, int place);
    static RankListItem* FirstWithRank(const std::vector<engine::Ref<RankListItem>>& rows, int place);
    void SetClaimButtons(bool shown);

    int _levelKillCount = 0;
    bool _isWin = false;
    bool _shown = false;
    std::vector<engine::Ref<RankListItem>> _topListItems;
    std::vector<engine::Ref<RankListItem>> _bottomListItems;
    engine::RoutineHandle _listRoutine;

    static inline engine::Ref<PopupRank> _instance;
};

}  // namespace game
