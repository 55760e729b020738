/*
 * Builds the daily reward popup's object tree in code and hands the parts to PopupDailyReward.
 * BuildPopupDailyReward makes the panel and its card, then calls BuildHeader for the timer and
 * ready title and BuildRow for the day cards. BuildRow calls BuildDay for each day and fills
 * popup.items in day order. Parts that start hidden are switched off here, and sibling order
 * decides what draws on top. RegisterTemplate only passes the builder on, so nothing is built at
 * that point.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/DailyPrizesConfig.h"
#include "game/meta/DailyRewardItem.h"
#include "game/meta/PopupDailyReward.h"
#include "game/meta/RewardPopup.h"
#include "game/ui/MoneyTween.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

// The daily reward's template: days 1 to 6 in two rows of three, the
// seventh day's big prize across the foot, the countdown with its skip
// button (or the ready title) above, and the reward panel over it all.

namespace game {

namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 kDaySize{270, 320};
constexpr Vec2 kLastDaySize{860, 300};

// Builds one day's card and returns its item, which the caller fills with a prize. The offset is
// measured from the middle of the card's top edge, so y is negative going down. The last day takes
// the wide layout: reward colour, icon moved left and a larger amount beside it.
DailyRewardItem* BuildDay(PopupDailyReward& popup, engine::Transform& card, int day, Vec2 size, Vec2 at) {
    const std::string name = "Day" + std::to_string(day);
    const bool last = day == PopupDailyReward::kDays;
    // The glow around today's prize sits behind it.
    ui::Image* glow =
        UiStyle::Box(card, name + "Glow", size + Vec2{28, 28}, UiPalette::Fill, UiStyle::kCornerRadius + 14);
    glow->raycastTarget = false;
    // The glow is 28 larger both ways and raised by 14, half of that, so an even border of 14
    // shows round the button: a 270 by 320 day gets a 298 by 348 glow.
    glow->rectTransform()->Place({0.5f, 1}, size + Vec2{28, 28}, at + Vec2{0, 14});
    VLButton* button = UiStyle::Button(card, name, "", last ? UiPalette::Reward : UiPalette::Primary, size);
    button->GetComponent<ui::RectTransform>()->Place({0.5f, 1}, size, at);
    auto* item = button->gameObject().AddComponent<DailyRewardItem>();
    item->button = button;
    item->claimable = &glow->gameObject();
    engine::Transform& node = button->transform();
    const float iconX = last ? -220.0f : 0.0f;
    const float iconY = last ? 0.0f : 20.0f;
    UiStyle::Title(node, "dayText", "DAY " + std::to_string(day), 46, {size.x - 20, 60})
        ->rectTransform()
        ->Place({0.5f, 1}, {size.x - 20, 60}, {0, -16});
    ui::Image* coin = UiStyle::Icon(node, "coin", UiIcons::Coin, {130, 130});
    coin->rectTransform()->SetAnchoredPosition({iconX, iconY});
    item->coin = &coin->gameObject();
    engine::GameObject* gift = UiStyle::Element(node, "gift", {170, 170});
    gift->GetComponent<ui::RectTransform>()->SetAnchoredPosition({iconX, iconY});
    item->giftIcon = UiStyle::Icon(gift->transform(), "Icon", UiIcons::Gift, {170, 170});
    item->gift = gift;
    gift->SetActive(false);
    item->coinVal = UiStyle::Title(node, "coinVal", "", last ? 72 : 48, {last ? 420.0f : 250.0f, 70});
    item->coinVal->rectTransform()->SetAnchoredPosition(last ? Vec2{120, -10} : Vec2{0, -100});

    ui::Image* done = UiStyle::Box(node, "claimed", size, UiPalette::Dim, UiStyle::kCornerRadius);
    // The claimed cover spans the whole button, so it must not take the presses meant for it.
    done->raycastTarget = false;
    UiStyle::Icon(done->transform(), "Check", UiIcons::Check, {140, 140});
    item->claimed = &done->gameObject();
    done->gameObject().SetActive(false);
    glow->gameObject().SetActive(false);

    // The listener holds a Ref and tests it before use, so a press after the popup is gone does
    // nothing. It is added by hand because GetReward needs the day.
    engine::Ref<PopupDailyReward> owner(&popup);
    button->onClick.AddListener("GetReward", [owner, day] {
        if (owner)
            owner->GetReward(day);
    });
    UiStyle::RegisterButton(UiPanelType::PopupDailyReward, name, *button);
    return item;
}

// Keeps items[day - 1] as the card of that day; the order of the appends is what makes this true.
void BuildRow(PopupDailyReward& popup, engine::Transform& card) {
    const DailyPrizesConfig& prizes = DailyPrizesConfig::Current();
    for (int day = 1; day < PopupDailyReward::kDays; ++day) {
        // Day 5 gives column 1 and row 1, so it stands at x 0, y -760. Steps of 295 and 360 leave
        // gaps of 25 and 40 between cards of 270 by 320.
        const int column = (day - 1) % 3;
        const int row = (day - 1) / 3;
        const Vec2 at{(static_cast<float>(column) - 1) * 295, -400 - static_cast<float>(row) * 360};
        DailyRewardItem* item = BuildDay(popup, card, day, kDaySize, at);
        const auto index = static_cast<std::size_t>(day - 1);
        // The prize list may be shorter than the calendar: a day past its end gets neither Init
        // call but is still appended, which keeps the indexes in step.
        if (index < prizes.prizes.size() && prizes.prizes[index].type == ITEM_TYPE::SKIN) {
            item->InitSkin(prizes.prizes[index].skin);
        } else if (index < prizes.prizes.size()) {
            item->InitCoin(prizes.prizes[index].coins);
        }
        popup.items.emplace_back(item);
    }
    DailyRewardItem* last = BuildDay(popup, card, PopupDailyReward::kDays, kLastDaySize, {0, -1130});
    last->InitCoin(PopupDailyReward::kAllSkinsOwnedCoins);
    popup.items.emplace_back(last);
}

// The timer row and the ready title share one spot: both are centred 285 below the top edge (210 +
// 75 and 235 + 50). Only the timer starts active; showing both would overlap them.
void BuildHeader(PopupDailyReward& popup, engine::Transform& card) {
    engine::GameObject* timer = UiStyle::Element(card, "timer", {900, 150});
    timer->GetComponent<ui::RectTransform>()->Place({0.5f, 1}, {900, 150}, {0, -210});
    UiStyle::Text(timer->transform(), "caption", "Next prize in", 40, UiPalette::TextDark, {420, 60})
        ->rectTransform()
        ->SetAnchoredPosition({-230, 30});
    popup.timerText = UiStyle::Title(timer->transform(), "timerText", "", 60, {420, 80});
    popup.timerText->rectTransform()->SetAnchoredPosition({-230, -30});
    VLButton* skip = UiStyle::Button(timer->transform(), "SkipDay", "SKIP", UiPalette::Reward, {360, 130});
    skip->GetComponent<ui::RectTransform>()->SetAnchoredPosition({230, 0});
    UiStyle::Icon(skip->transform(), "adsIcon", UiIcons::Video, {80, 80})
        ->rectTransform()
        ->Place({0, 0.5f}, {80, 80}, {24, 7});
    UiStyle::BindButton(popup, *skip, "SkipDay", &PopupDailyReward::SkipDay);
    popup.timer = timer;

    ui::Label* ready = UiStyle::Title(card, "rewardTitle", "Your prize is ready!", 64, {900, 100});
    ready->color = UiPalette::Gold;
    ready->rectTransform()->Place({0.5f, 1}, {900, 100}, {0, -235});
    popup.rewardTitle = &ready->gameObject();
    ready->gameObject().SetActive(false);
}

engine::GameObject* BuildPopupDailyReward(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupDailyReward>(parent, "PopupDailyReward");
    engine::Transform& root = popup->transform();
    UiStyle::Dim(root);
    ui::Image* body = UiStyle::Body(root, {1000, 1520});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "title", "DAILY REWARD", 96, {900, 140})
        ->rectTransform()
        ->Place({0.5f, 1}, {900, 140}, {0, -60});
    BuildHeader(*popup, card);
    BuildRow(*popup, card);
    VLButton* close = UiStyle::IconButton(card, "Close", UiIcons::Close, {120, 120});
    close->GetComponent<ui::RectTransform>()->Place({1, 1}, {120, 120}, {-20, -20});
    UiStyle::BindButton(*popup, *close, "Close", &PopupDailyReward::Close);
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());

    // The counter is built first because the reward panel needs its coin's transform.
    MoneyTween::Built counter = MoneyTween::Build(root);
    counter.counter->GetComponent<ui::RectTransform>()->Place({0, 1}, {340, 104}, {205, -110});
    popup->rewardPopup = RewardPopup::Build(root, UiPanelType::PopupDailyReward, counter.coin->transform());
    // The reward panel was added after the counter and would draw over it, so the counter moves to
    // the end of the siblings.
    counter.counter->transform().SetAsLastSibling();
    return &popup->gameObject();
}

}  // namespace

void PopupDailyReward::RegisterTemplate() {
    PanelTemplates::Register("PopupDailyReward", UiPanelType::PopupDailyReward, BuildPopupDailyReward);
}

}  // namespace game
