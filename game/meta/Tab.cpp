/*
 * Runs a shop page: it pops the items in, wears an owned item on a tap and plays the random
 * unlock. An unlock takes two calls: PlanUnlock draws the whole result and clears routineAllow,
 * then UnlockRandom plays that plan and ends in Finish, which sets the flag again and dispatches
 * OnRandomComplete. While the flag is false, new plans and taps are refused, so a drawn plan must
 * be played to its end to free the page. Neither the price nor ownership is touched here; the
 * prize is just published in unlockItem.
 */
#include "game/meta/Tab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/VLVibrate.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/meta/ShopButton.h"
#include "game/meta/Wardrobe.h"
#include "game/ui/VLButton.h"

namespace game {

void Tab::Start() {
    routineAllow = true;
    engine::Ref<Tab> self(this);
    for (const auto& item : buttons) {
        if (!item || !item->button)
            continue;
        // The listener keeps Refs to the page and the item and tests both at each press, so a
        // press does nothing once either is empty.
        engine::Ref<ShopButton> pressed(item.Get());
        item->button->onClick.AddListener("SelectItem", [self, pressed] {
            if (self && pressed)
                self->SelectItem(*pressed.Get());
        });
    }
}

void Tab::SetActive(bool enable) {
    if (!enable) {
        _isShow = false;
        if (labelFocus)
            labelFocus->SetActive(false);
        if (content)
            content->SetActive(false);
        for (const auto& item : buttons) {
            if (item)
                item->SetOutline(false);
        }
        return;
    }
    StopRoutine(_showRoutine);
    if (_isShow)
        return;
    _isShow = true;
    if (labelFocus)
        labelFocus->SetActive(true);
    if (content)
        content->SetActive(true);
    const GameManager* manager = Gm();
    for (const auto& item : buttons) {
        if (!item)
            continue;
        // ShowItems makes the transform the target of its pop, so this ends a pop left from an
        // earlier opening before it can overwrite the zero scale.
        engine::Tween::Kill(&item->transform());
        item->transform().SetLocalScale({0, 0, 0});
        // The page opens on what the player wears.
        if (manager && Wardrobe::IsWorn(manager->data.user, item->type, item->ItemId()))
            item->SetOutline(true);
    }
    _showRoutine = StartRoutine(ShowItems());
}

engine::Routine Tab::ShowItems() {
    for (const auto& item : buttons) {
        if (!item)
            continue;
        engine::Transform& node = item->transform();
        // Nothing waits for the sequence, so the pops overlap: one lasts 0.25 + 0.15 = 0.4 s,
        // while the next item starts after 0.08 s.
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(node, kItemPopScale, kItemPopTime))
            .Append(engine::Tween::Scale(node, 1.0f, kItemSettleTime))
            .SetTarget(&node);
        co_await engine::WaitForSeconds{kItemPopStagger};
    }
}

bool Tab::HasItemToUnlock() const {
    for (const auto& item : buttons) {
        if (item && item->Status() == 0)
            return true;
    }
    return false;
}

void Tab::UpdateItems() {
    for (const auto& item : buttons) {
        if (item)
            item->UpdateStatus();
    }
}

// The wait grows by a factor of 1.15: 0.02, 0.023, 0.02645 and so on up to about 0.376; the next,
// about 0.433, fails the test. That makes 22 waits, about 2.75 s in all.
std::vector<float> Tab::HopWaits() {
    std::vector<float> waits;
    for (float interval = kFirstHopWait; interval < kLastHopWait; interval *= kHopWaitGrowth)
        waits.push_back(interval);
    return waits;
}

std::optional<Tab::UnlockPlan> Tab::PlanUnlock() {
    if (!routineAllow)
        return std::nullopt;
    UnlockPlan plan;
    for (const auto& item : buttons) {
        if (!item)
            continue;
        item->SetOutline(false);
        if (item->Status() == 0)
            plan.candidates.push_back(item);
    }
    if (plan.candidates.empty())
        return std::nullopt;
    routineAllow = false;
    if (plan.candidates.size() == 1) {
        plan.prize = plan.candidates.front();
        return plan;
    }
    // The highlight starts on "the previous" candidate 0, so its first stop is never the first item.
    engine::Random& random = engine::Random::Shared();
    const int count = static_cast<int>(plan.candidates.size());
    int rd = 0;
    for (std::size_t hop = 0, hops = HopWaits().size(); hop < hops; ++hop) {
        int next = rd;
        // Draws again until the index differs from the last stop. This needs at least two
        // candidates, which the return for a single one ensures; otherwise the loop could not end.
        while (next == rd)
            next = random.Range(0, count);
        rd = next;
        plan.hops.push_back(rd);
    }
    plan.prize = plan.candidates[static_cast<std::size_t>(rd)];
    return plan;
}

// The plan is taken by value so that the coroutine's frame keeps it alive across the waits, even
// when the caller's own plan is gone.
engine::Routine Tab::UnlockRandom(UnlockPlan plan) {
    if (plan.hops.empty()) {
        if (plan.prize)
            plan.prize->SetOutline(true);
        VLVibrate::Haptic(VlHapticTypes::Success);
        Finish(plan.prize.Get());
        co_return;
    }
    const std::vector<float> waits = HopWaits();
    for (std::size_t hop = 0; hop < plan.hops.size(); ++hop) {
        const int lit = plan.hops[hop];
        for (std::size_t index = 0; index < plan.candidates.size(); ++index) {
            if (ShopButton* item = plan.candidates[index].Get())
                item->SetOutline(static_cast<int>(index) == lit);
        }
        VLVibrate::Haptic(VlHapticTypes::RigidImpact);
        co_await engine::WaitForSeconds{hop < waits.size() ? waits[hop] : kLastHopWait};
    }
    VLVibrate::Haptic(VlHapticTypes::Success);
    Finish(plan.prize.Get());
}

void Tab::Finish(ShopButton* prize) {
    // Both fields are set before the dispatch, so a listener finds the prize in unlockItem and can
    // already plan the next unlock.
    unlockItem = prize;
    routineAllow = true;
    OnRandomComplete.Dispatch();
}

void Tab::SelectItem(ShopButton& btn) {
    if (!routineAllow || btn.Status() != 1)
        return;
    VLVibrate::Haptic(VlHapticTypes::RigidImpact);
    for (const auto& item : buttons) {
        if (item)
            item->SetOutline(item.Get() == &btn);
    }
    GameManager* manager = Gm();
    if (!manager)
        return;
    Wardrobe::Wear(manager->data.user, btn.type, btn.ItemId());
    // Goes out after Wear, so a listener that reads the user data finds the new item there.
    if (EventGlobalManager* hub = Evm())
        hub->OnChangeSkin.Dispatch();
}

}  // namespace game
