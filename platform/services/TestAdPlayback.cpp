/*
 * Runs one full-screen ad as a race between the player's close press and the timer for its length,
 * both holding the same shared Showing.
 */
#include "platform/services/TestAdPlayback.h"

#include <utility>

#include "engine/services/AdsServices.h"
#include "engine/services/EventLog.h"
#include "platform/services/TestAdTimer.h"

namespace platform {

namespace {

struct Showing {
    engine::AdsOverlay* overlay = nullptr;
    int handle = 0;
    bool watched = false;
    bool closed = false;
    std::weak_ptr<const void> life;
    std::function<void()> onClosed;
};

void Close(const std::shared_ptr<Showing>& showing) {
    if (showing->closed || showing->life.expired())
        return;
    // Marked first, so that a call coming back in from the overlay or onClosed ends at the check
    // above.
    showing->closed = true;
    // The overlay may have been replaced or removed since Play; the handle belongs to the one that
    // gave it.
    if (showing->overlay && showing->overlay == engine::AdsServices::Overlay())
        showing->overlay->CloseAdCard(showing->handle);
    if (showing->onClosed)
        showing->onClosed();
}

}  // namespace

void TestAdPlayback::Play(const engine::AdCard& card, bool closeByItself, std::weak_ptr<const void> life,
                          std::function<void()> onWatched, std::function<void()> onClosed) {
    auto showing = std::make_shared<Showing>();
    showing->overlay = engine::AdsServices::Overlay();
    showing->life = life;
    showing->onClosed = std::move(onClosed);
    if (showing->overlay) {
        // The press comes from the overlay at any moment, maybe before the ad has played.
        showing->handle = showing->overlay->ShowAdCard(card, [showing] {
            engine::EventLog::Record("ad", "test_ad_closed_by_player", {{"watched", showing->watched}});
            Close(showing);
        });
    }
    const bool closesItself = closeByItself || !showing->overlay;
    TestAdTimer::After(card.seconds, life, [showing, closesItself, onWatched = std::move(onWatched)] {
        // A press before the time is up has already closed the ad, so onWatched is skipped and no
        // reward is earned.
        if (showing->closed)
            return;
        showing->watched = true;
        if (onWatched)
            onWatched();
        if (closesItself)
            Close(showing);
    });
}

}  // namespace platform
