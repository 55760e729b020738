/*
 * Offers a money gift on a shared reward panel and saves once at the claim, whatever number of
 * signals the panel sends.
 */
#include "game/meta/OnlineGift.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/meta/ShopReward.h"

namespace game::OnlineGift {

namespace {
constexpr int kClaimTag = 1;
}

void Show(ShopReward& reward, int money, std::function<void()> onClaim) {
    GameManager* manager = GameManager::Existing();
    if (!manager)
        return;
    reward.gameObject().SetActive(true);
    reward.ShowMoneyReward(money);
    // Drops the listeners of an earlier gift, which would otherwise run again with this one.
    reward.OnClaim.RemoveAll();
    const int balanceAtShow = manager->data.user.money;
    // Shared, so that copies of the listener see the same flag.
    auto claimed = std::make_shared<bool>(false);
    reward.OnClaim.Add(&reward, kClaimTag, [onClaim = std::move(onClaim), claimed, money, balanceAtShow] {
        if (*claimed)
            return;
        *claimed = true;
        if (onClaim)
            onClaim();
        if (GameManager* game = GameManager::Existing()) {
            // For a gift of 500, a balance of 1000 at the show and 1200 now means 200 landed, so
            // 300 is passed to the save.
            const int landed = game->data.user.money - balanceAtShow;
            game->SaveNow(std::max(0, money - landed));
        }
    });
}

}  // namespace game::OnlineGift
