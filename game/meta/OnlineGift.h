#pragma once

#include <functional>

namespace game {

class ShopReward;

// The online gift's payment on a reward panel (the main screen's).
namespace OnlineGift {

// Shows money on the panel; onClaim runs once, when the player claims it,
// and the claim is saved right then with the coins still in flight counted
// in. (The panel signals a money claim twice, at the claim and when the last
// coin lands; the gift is one claim.)
void Show(ShopReward& reward, int money, std::function<void()> onClaim);

}  // namespace OnlineGift

}  // namespace game
