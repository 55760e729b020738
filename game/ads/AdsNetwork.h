#pragma once

namespace game {

// The ad networks the ad manager knows. As the manager's network it chooses
// the mediation controller (only Max binds one); as the argument of
// AdManager::ShowBanner, IronSource means the mediation controller's banner
// and Admob the collapsible banners (Max is refused there).
enum class AdsNetwork : int {
    Max = 0,
    IronSource = 1,
    Admob = 2,
};

}  // namespace game
