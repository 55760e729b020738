/*
 * Shows the level's kills, moves the player along a ranking and banks the kills. Show opens the
 * panel, and OnAppear starts the Init routine, which builds the rows round the old and new places
 * and parks both lists at the old one. A claim restarts Init with firstInit false, which ends in
 * UpdateRankAnimation: that adds and saves the kills, then lets SnapTo scroll the lists and bring
 * up the OK button. _levelKillCount carries the amount between these steps, and _listRoutine lets
 * a restart stop the routine before it.
 */
#include "game/meta/PopupRank.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdManager.h"
#include "game/core/GameHelper.h"
#include "game/core/GameManager.h"
#include "game/meta/ProgressRank.h"
#include "game/meta/RankIcons.h"
#include "game/meta/RankListItem.h"
#include "game/services/AnalyticManager.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr float kRowSpacing = 8;
constexpr float kRowPitch = RankListItem::kHeight + kRowSpacing;

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object)
            object->SetActive(shown);
    }
}

ui::Label* AddText(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                   Vec2 extent, Vec2 position, const engine::Color& color = UiPalette::TextDark) {
    ui::Label* label = UiStyle::Text(parent, name, text, size, color, extent);
    label->rectTransform()->Place({0.5f, 0.5f}, extent, position);
    return label;
}

// The rank title bar: the current title on the left, the next on the right, the bar between.
ProgressRank* BuildProgressRank(engine::Transform& parent) {
    engine::GameObject* area = UiStyle::Element(parent, "progressRank", {900, 220});
    area->GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {900, 220}, {0, -335});
    auto* progress = area->AddComponent<ProgressRank>();
    engine::Transform& node = area->transform();
    progress->currentRank = UiStyle::Icon(node, "currentRank", "rank_rookie", {120, 120});
    progress->currentRank->rectTransform()->Place({0.5f, 0.5f}, {120, 120}, {-370, 30});
    progress->nextRank = UiStyle::Icon(node, "nextRank", "rank_scrapper", {120, 120});
    progress->nextRank->rectTransform()->Place({0.5f, 0.5f}, {120, 120}, {370, 30});
    progress->currentRankText = AddText(node, "currentRankText", "", 34, {230, 48}, {-370, -64});
    progress->currentRankText->bold = true;
    progress->nextRankText = AddText(node, "nextRankText", "", 34, {230, 48}, {370, -64});
    progress->nextRankText->bold = true;

    ui::Image* track = UiStyle::Box(node, "track", {520, 52}, UiPalette::Track, 26);
    track->raycastTarget = false;
    track->rectTransform()->Place({0.5f, 0.5f}, {520, 52}, {0, 40});
    // The fill is 12 smaller than the track both ways, leaving a border of 6; its corner radius
    // drops by the same 6, from 26 to 20.
    progress->fill = UiStyle::Box(track->transform(), "fill", {508, 40}, UiPalette::Fill, 20);
    progress->fill->raycastTarget = false;
    progress->fill->type = ui::Image::Type::Filled;
    progress->fill->fillMethod = engine::FillMethod::Horizontal;
    progress->fill->SetFillAmount(0);

    progress->currentRankRequire = AddText(node, "currentRankRequire", "", 28, {200, 80}, {-160, -40});
    progress->currentRankRequire->alignH = engine::TextAlignH::Left;
    progress->nextRankRequire = AddText(node, "nextRankRequire", "", 28, {200, 80}, {160, -40});
    progress->nextRankRequire->alignH = engine::TextAlignH::Right;
    return progress;
}

// A list window that shows rows, clipped to its rectangle and moved by code only.
// contentAnchorY 0: the content hangs from the window's bottom edge; 1: from its top edge.
ui::ScrollRect* BuildListView(engine::Transform& parent, const std::string& name, Vec2 size, Vec2 position,
                              float contentAnchorY, engine::Ref<ui::RectTransform>& content) {
    engine::GameObject* view = UiStyle::Element(parent, name, size);
    view->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, size, position);
    view->AddComponent<ui::RectMask>();
    // The two windows show one list: a drag in one would tear it apart.
    view->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    auto* scroller = view->AddComponent<ui::ScrollRect>();
    scroller->horizontal = false;
    scroller->vertical = true;
    // SnapTo can move the content past its ends to bring a row near the start or end of the list
    // to the anchor; a clamped view would pull it back.
    scroller->movementType = ui::ScrollRect::MovementType::Unrestricted;
    scroller->inertia = false;

    engine::GameObject* holder = UiStyle::Element(view->transform(), "content", {size.x, kRowPitch});
    auto* rect = holder->GetComponent<ui::RectTransform>();
    rect->SetAnchors({0.5f, contentAnchorY}, {0.5f, contentAnchorY});
    // With the pivot on the top edge the content grows downward as rows come in and its top stays
    // put. SnapTo measures rows from that point.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    auto* grid = holder->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {RankListItem::kWidth, RankListItem::kHeight};
    grid->spacing = {0, kRowSpacing};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->alignment = {0.5f, 0};
    grid->fitContent = true;
    scroller->content = rect;
    content = rect;
    return scroller;
}

// A claim button with two captions: one while the level had kills, one while it had none.
VLButton* BuildClaimButton(PopupRank& popup, engine::Transform& parent, const std::string& name,
                           const std::string& withKills, const std::string& withoutKills,
                           const engine::Color& face, Vec2 position) {
    const Vec2 size{420, 150};
    VLButton* button = UiStyle::Button(parent, name, withKills, face, size);
    button->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, size, position);
    ui::Label* caption = UiStyle::CaptionOf(*button);
    ui::Label* other = UiStyle::Title(button->transform(), "CaptionNoKill", withoutKills,
                                      UiStyle::kButtonTextSize - 6, size - Vec2{30, 14});
    other->rectTransform()->SetAnchoredPosition({0, 7});
    if (caption)
        popup.hasKill.emplace_back(&caption->gameObject());
    popup.notHasKill.emplace_back(&other->gameObject());
    return button;
}

void BuildLayout(PopupRank& popup) {
    engine::Transform& root = popup.transform();
    UiStyle::Dim(root);
    ui::Image* body = UiStyle::Body(root, {980, 1640});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "title", "KILL RANK", 96)->rectTransform()->Place({0.5f, 1}, {900, 130}, {0, -90});

    engine::GameObject* kills = UiStyle::Element(card, "hasKillRow", {700, 110});
    kills->GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {700, 110}, {0, -225});
    AddText(kills->transform(), "caption", "KNOCK-OUTS", 44, {380, 80}, {-120, 0})->bold = true;
    UiStyle::Icon(kills->transform(), "icon", UiIcons::EnemyDown, {90, 90})
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {90, 90}, {140, 0});
    popup.killText = UiStyle::Title(kills->transform(), "killText", "0", 80, {200, 110});
    popup.killText->rectTransform()->Place({0.5f, 0.5f}, {200, 110}, {270, 0});
    popup.hasKill.emplace_back(kills);
    ui::Label* none = AddText(card, "notHasKillText", "No knock-outs this time!", 46, {860, 110}, {0, 540});
    none->bold = true;
    popup.notHasKill.emplace_back(&none->gameObject());

    popup.progressRank = BuildProgressRank(card);

    ui::Image* board = UiStyle::Box(card, "board", {920, 740}, UiPalette::Header, 30);
    board->raycastTarget = false;
    board->rectTransform()->Place({0.5f, 0.5f}, {920, 740}, {0, -115});
    // The other rows are made up: the board says so rather than pass them off as real players.
    AddText(card, "localRanking", "local ranking", 34, {600, 44}, {0, -507})->bold = true;
    engine::Transform& boardNode = board->transform();
    // The windows leave a strip in the board's middle for the player's row: the upper one ends at
    // 210 - 150 = 60, the lower one starts at -213 + 155 = -58. Their opposite anchors put the
    // snapped place beside that strip in both.
    popup.scrollViewTop =
        BuildListView(boardNode, "scrollViewTop", {900, 300}, {0, 210}, 0, popup.topContent);
    popup.scrollViewBottom =
        BuildListView(boardNode, "scrollViewBottom", {900, 310}, {0, -213}, 1, popup.bottomContent);
    // Built after both windows so that it draws over their rows. It belongs to neither list and
    // keeps its place while they scroll.
    popup.playerRank = RankListItem::Build(boardNode, "playerRank", true);
    popup.playerRank->GetComponent<ui::RectTransform>()->Place(
        {0.5f, 0.5f}, {RankListItem::kWidth, RankListItem::kHeight}, {0, 0});
    popup.listItemTemplate = [](engine::Transform* parent) -> engine::GameObject* {
        if (!parent)
            return nullptr;
        return &RankListItem::Build(*parent, "Row", false)->gameObject();
    };

    popup.getKillButton =
        BuildClaimButton(popup, card, "getKillButton", "CLAIM", "NO THANKS", UiPalette::Confirm, {-225, 90});
    // The captions repeat the reward given in OnCompleteAds, a factor of 3 or a flat 5; a change
    // there needs one here.
    popup.getX3KillButton =
        BuildClaimButton(popup, card, "getX3KillButton", "x3", "+5", UiPalette::Reward, {225, 90});
    UiStyle::Icon(popup.getX3KillButton->transform(), "adsIcon", UiIcons::Video, {90, 90})
        ->rectTransform()
        ->Place({0, 0.5f}, {90, 90}, {40, 7});
    popup.okButton = UiStyle::Button(card, "okButton", "OK", UiPalette::Confirm);
    popup.okButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {0, 90});
    // OK stays hidden until the last tween of an animated SnapTo, so it cannot be pressed halfway
    // through the count.
    popup.okButton->gameObject().SetActive(false);

    UiStyle::BindButton(popup, *popup.getKillButton, "getKillButton", "GetKill", &PopupRank::GetKill);
    UiStyle::BindButton(popup, *popup.getX3KillButton, "getX3KillButton", "GetX3Kill", &PopupRank::GetX3Kill);
    UiStyle::BindButton(popup, *popup.okButton, "okButton", "Ok", &PopupRank::Ok);
    UiStyle::AddPopupAnimation(popup, *body->rectTransform());
}

}  // namespace

PopupRank* PopupRank::Show(const LevelResult& result, bool isWin) {
    auto* panel = GUIManager::NewPanelAs<PopupRank>(UiPanelType::PopupRank);
    if (!panel)
        return nullptr;
    _instance = panel;
    panel->_isWin = isWin;
    panel->OnAppear(result.kills);
    return panel;
}

void PopupRank::OnAppear(int lvKillCount) {
    UIPanel::OnAppear();
    _shown = true;
    if (killText)
        killText->text = std::to_string(lvKillCount);
    // A popup that appears again may still have a routine running; two at once would fill the same
    // row lists.
    StopRoutine(_listRoutine);
    _listRoutine = StartRoutine(Init(lvKillCount, true));
}

void PopupRank::OnDisappear() {
    UIPanel::OnDisappear();
    _shown = false;
    // A newer popup may already have taken the slot, so only the owner clears it.
    if (_instance == this)
        _instance.Reset();
}

void PopupRank::Update() {
    if (DebugKeys::Pressed("k"))
        UpdateRankAnimation();
}

void PopupRank::SetClaimButtons(bool shown) {
    for (VLButton* button : {getKillButton.Get(), getX3KillButton.Get()}) {
        if (button)
            button->gameObject().SetActive(shown);
    }
}

// Restarts Init with the count it stored, now with firstInit false, so the rank update follows.
// With no kills there is nothing to add or animate, and the popup goes straight to Ok.
void PopupRank::GetKill() {
    if (_levelKillCount <= 0) {
        Ok();
        return;
    }
    StopRoutine(_listRoutine);
    _listRoutine = StartRoutine(Init(_levelKillCount, false));
    // Must come after the start: Init's opening steps show both buttons and would undo an earlier
    // hiding.
    SetClaimButtons(false);
}

// The reward comes through a callback that can outlive the popup, hence the Ref. With no AdManager
// no reward is given and the buttons stay up. The event is logged in both cases, at the press and
// not at the reward.
void PopupRank::GetX3Kill() {
    engine::Ref<PopupRank> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("GetX3Kill", [self] {
            if (self)
                self->OnCompleteAds();
        });
    }
    AnalyticManager::LogEvent("UserGetX3Kill");
}

// With 4 kills this claims 12, with none 5. Init stores the new amount in _levelKillCount, and
// that is the amount UpdateRankAnimation later adds.
void PopupRank::OnCompleteAds() {
    const int kills = _levelKillCount <= 0 ? 5 : _levelKillCount * 3;
    StopRoutine(_listRoutine);
    _listRoutine = StartRoutine(Init(kills, false));
    SetClaimButtons(false);
}

void PopupRank::Ok() {
    // A second press while the popup leaves would advance twice.
    if (!_shown)
        return;
    // Without a GameManager the popup still closes; only the level change is dropped. OnDisappear
    // clears _shown, which the check above reads.
    Close();
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    if (_isWin) {
        manager->NextLevel();
    } else {
        manager->Retry();
    }
}

// A better place has a smaller number, so gap is how many places the player climbs. Two rows of
// margin stand before newRank and two after lastRank: from 12 to 9 the result is 7 to 14 in full.
// The list stays within 20 rows: a gap of 15 gives 2 + 16 + 2, and from 16 on it is 2 + 3 + 10 + 3
// + 2.
std::vector<int> PopupRank::ListPlaces(int lastRank, int newRank) {
    std::vector<int> places{newRank - 2, newRank - 1};
    const int gap = lastRank - newRank;
    if (gap >= 16) {
        for (int offset = 0; offset < 3; ++offset)
            places.push_back(newRank + offset);
        // Ten rows spread over the gap, so the scroll passes places all the way down.
        for (int step = 0; step < 10; ++step) {
            // Dividing by 11 with step at most 9 stops short of lastRank. From 40 to 7 the gap is
            // 33, so the steps are 3 apart: 7, 10, 13 and so on to 34, followed by 38, 39 and 40.
            const float spread = static_cast<float>(step) * static_cast<float>(gap) / 11.0f;
            places.push_back(newRank + static_cast<int>(std::nearbyint(spread)));
        }
        for (int offset = 2; offset >= 0; --offset)
            places.push_back(lastRank - offset);
    } else if (gap >= 0) {
        for (int place = newRank; place <= lastRank; ++place)
            places.push_back(place);
    }
    places.push_back(lastRank + 1);
    places.push_back(lastRank + 2);
    return places;
}

RankListItem* PopupRank::AddRow(ui::RectTransform* content, int place) {
    if (!content || !listItemTemplate)
        return nullptr;
    engine::GameObject* object = world().Instantiate(listItemTemplate, &content->transform());
    RankListItem* row = object ? object->GetComponent<RankListItem>() : nullptr;
    if (row)
        row->InitByRank(place, false);
    return row;
}

// The first match wins, so a place that ListPlaces gave twice resolves to the same row in both
// lists, which share one order.
RankListItem* PopupRank::FirstWithRank(const std::vector<engine::Ref<RankListItem>>& rows, int place) {
    for (const auto& row : rows) {
        if (row && row->rank == place)
            return row.Get();
    }
    return nullptr;
}

// Up to the first wait it resets the buttons and refills both lists; after the waits it measures
// the rows, snaps to the old place and, on a claim, starts the rank update. The lifetime count
// read here is still the one before the claim.
engine::Routine PopupRank::Init(int lvKillCount, bool firstInit) {
    _topListItems.clear();
    _bottomListItems.clear();
    _levelKillCount = lvKillCount;
    if (okButton)
        okButton->gameObject().SetActive(false);
    SetClaimButtons(true);

    GameManager* manager = Gm();
    const int lifetimeKills = manager ? manager->data.user.killCount : 0;
    if (progressRank)
        progressRank->Init(lifetimeKills);
    SetShown(hasKill, lvKillCount > 0);
    SetShown(notHasKill, lvKillCount == 0);
    if (playerRank)
        playerRank->InitByKill(lifetimeKills, true);

    // The old rows go at the end of the frame; hidden now, the lists lay out without them.
    for (ui::RectTransform* content : {topContent.Get(), bottomContent.Get()}) {
        if (!content)
            continue;
        for (engine::Transform* child : content->transform().children())
            child->gameObject().SetActive(false);
        GUIManager::DestroyChildren(&content->transform());
    }

    if (!playerRank)
        co_return;
    const int lastRank = playerRank->KillToRank(lifetimeKills);
    // An ad claim changes the amount, so the new place, and with it the rows, can differ from the
    // first Init; this is why a claim builds the lists again.
    const int newRank = playerRank->KillToRank(lifetimeKills + _levelKillCount);
    for (int place : ListPlaces(lastRank, newRank)) {
        if (RankListItem* row = AddRow(topContent.Get(), place))
            _topListItems.emplace_back(row);
    }
    // The lower rows are copied from the upper ones, not from the places, so both lists match row
    // by row. The alpha is carried over so that a row is equally faded in each window.
    for (const auto& row : _topListItems) {
        if (RankListItem* copy = AddRow(bottomContent.Get(), row ? row->rank : 0)) {
            if (row && row->canvasGroup && copy->canvasGroup)
                copy->canvasGroup->alpha = row->canvasGroup->alpha;
            _bottomListItems.emplace_back(copy);
        }
    }

    // Positions are only worth reading once the destroyed rows are gone and the grids have placed
    // the new ones, so the routine lets two frames end first.
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};

    RankListItem* topRow = FirstWithRank(_topListItems, lastRank);
    RankListItem* bottomRow = FirstWithRank(_bottomListItems, lastRank);
    if (scrollViewTop && topRow)
        SnapTo(*scrollViewTop, *topRow->GetComponent<ui::RectTransform>(), true);
    if (scrollViewBottom && bottomRow)
        SnapTo(*scrollViewBottom, *bottomRow->GetComponent<ui::RectTransform>(), true);
    if (!firstInit)
        UpdateRankAnimation();
}

// The kills are added and saved before anything moves, so the count does not depend on the
// animation finishing. Each call adds _levelKillCount again.
void PopupRank::UpdateRankAnimation() {
    GameManager* manager = Gm();
    if (!manager || !playerRank)
        return;
    const int lifetimeKills = manager->AddKills(_levelKillCount);
    manager->SaveNow();
    // 1 and 0.3 are also the length and delay of the scroll in SnapTo; keep the pairs equal so
    // that count and scroll run together.
    playerRank->UpdateRank(lifetimeKills, 1, 0.3f);
    if (progressRank)
        progressRank->UpdateProgress(lifetimeKills, 1, 0.3f);
    const int place = playerRank->KillToRank(lifetimeKills);
    RankListItem* topRow = FirstWithRank(_topListItems, place);
    RankListItem* bottomRow = FirstWithRank(_bottomListItems, place);
    if (scrollViewTop && topRow)
        SnapTo(*scrollViewTop, *topRow->GetComponent<ui::RectTransform>(), false);
    if (scrollViewBottom && bottomRow)
        SnapTo(*scrollViewBottom, *bottomRow->GetComponent<ui::RectTransform>(), false);
}

// The target is the distance from the row up to the content's top, in the view's units. A row 300
// below the top gives y 300: the content rises that far over its anchor and the row lands on it.
// The current scroll position cancels out.
void PopupRank::SnapTo(ui::ScrollRect& scroller, ui::RectTransform& child, bool immediate) {
    ui::RectTransform* content = scroller.content.Get();
    auto* view = scroller.GetComponent<ui::RectTransform>();
    if (!content || !view)
        return;
    // The layout has to be current, or the world positions below would belong to an earlier
    // arrangement.
    world().System<ui::UiSystem>().UpdateLayout();
    const engine::Vec3 contentWorld = content->transform().position();
    const engine::Vec3 childWorld = child.transform().position();
    const Vec2 contentLocal = view->WorldToLocal({contentWorld.x, contentWorld.y});
    const Vec2 childLocal = view->WorldToLocal({childWorld.x, childWorld.y});
    Vec2 target = content->anchoredPosition();
    if (scroller.horizontal)
        target.x = contentLocal.x - childLocal.x;
    if (scroller.vertical)
        target.y = contentLocal.y - childLocal.y;
    scroller.StopMovement();
    if (immediate) {
        content->SetAnchoredPosition(target);
        return;
    }
    if (!playerRank)
        return;
    engine::Transform& playerRow = playerRank->transform();
    engine::Ref<PopupRank> self(this);
    // The row grows in 0.15 s, the list scrolls from 0.3 to 1.3 s, then the row shrinks back by
    // 1.45 s and OK appears. The callback tests its Ref, as the popup may be gone by then.
    engine::Tween::Scale(playerRow, 1.1f, 0.15f);
    ui::UiTweens::AnchorPos(*content, target, 1).SetDelay(0.3f);
    engine::Tween::Scale(playerRow, 1.0f, 0.15f).SetDelay(1.3f).OnComplete([self] {
        if (self && self->okButton)
            self->okButton->gameObject().SetActive(true);
    });
}

void PopupRank::RegisterTemplate() {
    // The rank pictures are registered first, since the layout asks for rank icons by name when it
    // is built.
    RankIcons::Register();
    PanelTemplates::Register("PopupRank", UiPanelType::PopupRank, [](engine::Transform* parent) {
        auto* popup = UiStyle::MakePanel<PopupRank>(parent, "PopupRank");
        BuildLayout(*popup);
        return &popup->gameObject();
    });
}

}  // namespace game
