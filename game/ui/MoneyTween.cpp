/*
 * Keeps a label in step with the player's balance. Enabling writes the balance at once and
 * subscribes to the hub's money signal; each real change then starts a tween from the number on
 * show to the new balance. Both ways go through Write, which keeps _currentMoney equal to the
 * number last shown.
 */
#include "game/ui/MoneyTween.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiStyle.h"
#include "game/util/Utils.h"

namespace game {

void MoneyTween::OnEnable() {
    GameManager* manager = Gm();
    Write(manager ? manager->data.user.money : 0);
    if (EventGlobalManager* hub = Evm())
        hub->OnMoneyChange.Add(this, &MoneyTween::OnMoneyChange);
}

void MoneyTween::OnDisable() {
    // A roll cut short leaves a number in between on the label; OnEnable writes the full balance
    // again.
    _count.Kill();
    if (EventGlobalManager* hub = EventGlobalManager::Existing())
        hub->OnMoneyChange.Remove(this, &MoneyTween::OnMoneyChange);
}

void MoneyTween::OnMoneyChange(bool changed) {
    // A refused purchase leaves the balance as it was; a roll under way still reaches it.
    if (!changed)
        return;
    // Only one roll may write at a time. The next starts from the number reached: at 140 on the
    // way from 100 to 200, a balance of 250 rolls from 140 to 250.
    _count.Kill();
    GameManager* manager = Gm();
    if (!manager)
        return;
    engine::Ref<MoneyTween> self(this);
    _count = engine::Tween::Int(_currentMoney, manager->data.user.money, kRollTime,
                                [self](int money) {
                                    if (self)
                                        self->Write(money);
                                })
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(this);
}

void MoneyTween::Write(int money) {
    // Stored even without a label, since the next roll starts from it.
    _currentMoney = money;
    if (moneyText)
        moneyText->text = Utils::ToFormatString(money);
}

MoneyTween::Built MoneyTween::Build(engine::Transform& parent) {
    // The counter starts listening once its label is in place.
    engine::World::BuildScope building(parent.gameObject().world());
    const engine::Vec2 size{340, 104};
    // A corner radius of half the height, 52, makes the ends round.
    engine::ui::Image* pill = UiStyle::Box(parent, "MoneyCounter", size, UiPalette::Track, size.y / 2);
    pill->raycastTarget = false;
    Built built;
    built.coin = UiStyle::Icon(pill->transform(), "moneyIcon", UiIcons::Coin, {118, 118});
    built.coin->rectTransform()->Place({0, 0.5f}, {118, 118}, {-24, 0});
    engine::ui::Label* label = UiStyle::Title(pill->transform(), "moneyText", "0", 58, {220, 90});
    label->alignH = engine::TextAlignH::Right;
    label->rectTransform()->Place({1, 0.5f}, {220, 90}, {-26, 0});
    built.counter = pill->gameObject().AddComponent<MoneyTween>();
    // Assigned after AddComponent but still within the build scope, so the first Write in OnEnable
    // finds the label.
    built.counter->moneyText = label;
    return built;
}

}  // namespace game
