#pragma once

#include <functional>
#include <memory>

#include "engine/services/AdsOverlay.h"

namespace platform {

// One full-screen test ad on screen: the card on the installed overlay,
// which says it is a test ad, counts down and has a close button. When the
// card's seconds have run, onWatched runs (the reward is earned); the ad
// closes when the player presses close, or by itself once watched when
// closeByItself is set or no overlay can show it (nobody could press).
// onClosed runs once, after the card is gone. Both are dropped once life
// has expired.
class TestAdPlayback {
public:
    static void Play(const engine::AdCard& card, bool closeByItself, std::weak_ptr<const void> life,
                     std::function<void()> onWatched, std::function<void()> onClosed);
};

}  // namespace platform
