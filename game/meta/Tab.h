#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopButton;

// One page of the shop: its items, its header's focus mark, and the one
// price of a random unlock of one of its locked items. The unlock is drawn
// in one go when it is bought (PlanUnlock) and then played as a highlight
// that hops from item to item, slowing down, until it stops on the prize
// (UnlockRandom). Tapping an owned item wears it.
class Tab : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> labelFocus;    // marks the tab's header as selected
    engine::Ref<engine::GameObject> content;       // the page with the items
    std::vector<engine::Ref<ShopButton>> buttons;  // in page order
    int price = 0;                                 // money of one random unlock
    // Dispatched when a random unlock has stopped on its item (unlockItem).
    engine::Signal<> OnRandomComplete;
    engine::Ref<ShopButton> unlockItem;  // the item the last random unlock chose
    bool routineAllow = true;            // no random unlock runs

    // The first hop's wait, its growth per hop and the wait that ends the hopping.
    static constexpr float kFirstHopWait = 0.02f;
    static constexpr float kHopWaitGrowth = 1.15f;
    static constexpr float kLastHopWait = 0.4f;
    // The page's items pop in one after another when it is shown.
    static constexpr float kItemPopScale = 1.15f;
    static constexpr float kItemPopTime = 0.25f;
    static constexpr float kItemSettleTime = 0.15f;
    static constexpr float kItemPopStagger = 0.08f;

    // A random unlock as drawn: the locked items, the candidate each hop
    // highlights (none when there was a single candidate) and the prize.
    struct UnlockPlan {
        std::vector<engine::Ref<ShopButton>> candidates;
        std::vector<int> hops;
        engine::Ref<ShopButton> prize;
    };

    void Start() override;

    // Shows the page (items popping in) or hides it.
    void SetActive(bool enable);
    bool HasItemToUnlock() const;
    // Refreshes every item's lock.
    void UpdateItems();

    // Draws a random unlock among the locked items and marks the tab busy
    // (routineAllow false): every hop picks another candidate than the one
    // before, so the highlight always moves; a single candidate is chosen at
    // once. None, changing nothing, while an unlock runs or when nothing is locked.
    std::optional<UnlockPlan> PlanUnlock();
    // Plays a plan: the outline hops with a haptic tick, waiting kFirstHopWait
    // seconds and then kHopWaitGrowth times longer each hop while the wait is
    // under kLastHopWait; then unlockItem = the prize, the tab is free again
    // and OnRandomComplete goes out.
    engine::Routine UnlockRandom(UnlockPlan plan);
    // The waits between hops, in order; as many as there are hops.
    static std::vector<float> HopWaits();

    bool isShow() const { return _isShow; }

private:
    // What an item's press runs (wired when the tab starts): wears the item
    // when it is owned and no unlock runs, outlining it alone.
    void SelectItem(ShopButton& btn);
    engine::Routine ShowItems();
    void Finish(ShopButton* prize);

    bool _isShow = false;
    engine::RoutineHandle _showRoutine;
};

}  // namespace game
