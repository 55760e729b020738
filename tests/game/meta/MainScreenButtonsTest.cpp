/*
 * Checks the wheel, daily and gift buttons attached to a bare holder element, without the real
 * main screen. Each test writes a time into the user data, lets the button refresh, then compares
 * the game manager's flag, the badge and, for the wheel and the gift, the remaining time as text.
 * The wheel and daily tests run just over a second of frames for the refresh; the gift test calls
 * it directly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/DailyRewardButton.h"
#include "game/meta/GiftButton.h"
#include "game/meta/RewardClock.h"
#include "game/meta/RouletteButton.h"
#include "game/ui/UiStyle.h"
#include "tests/game/meta/RewardTestSupport.h"

namespace game::testing {
namespace {

class MainScreenButtonsTest : public RewardTest {
protected:
    MainScreenButtonsTest() {
        engine::GameObject* root = world->CreateGameObject("Buttons");
        root->AddComponent<engine::ui::RectTransform>();
        holder = UiStyle::Element(root->transform(), "Holder", {200, 230});
    }
    engine::GameObject* holder = nullptr;
};

TEST_F(MainScreenButtonsTest, TheWheelButtonCountsDownAndShowsTheBadgeWhenFree) {
    struct Case {
        const char* name;
        long long stamp;
        bool free;
        const char* text;
    };
    const long long now = RewardClock::Now();
    // The wait is 14400 s, or 4 h. A stamp of now - 14400 + 61 leaves 61 s, shown as "01m 01s"; at
    // exactly 14400 s the spin is free and the text empty.
    const Case cases[] = {
        {"never spun", 0, true, ""},
        {"just spun", now, false, "4h 00m"},
        {"a minute to go", now - 14400 + 61, false, "01m 01s"},
        {"wait over", now - 14400, true, ""},
        {"stamp from far in the future", std::numeric_limits<long long>::max(), false, "4h 00m"},
    };
    RouletteButton* button = RouletteButton::Attach(*holder);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        user().lastFreeSpinTime = test.stamp;
        RunSeconds(1.05);
        EXPECT_EQ(gameManager->freeSpin, test.free);
        EXPECT_EQ(button->notif->activeSelf(), test.free);
        EXPECT_EQ(button->timeText->text, test.text);
    }
    // The last case stored the largest long long, yet the stamp now equals now: a stamp in the
    // future is pulled back, so the wait is never longer than 4 h. This also counts on
    // RewardClock::Now() standing still while frames run.
    EXPECT_EQ(user().lastFreeSpinTime, now);
}

TEST_F(MainScreenButtonsTest, TheDailyButtonShowsTheBadgeWhileAPrizeIsDue) {
    DailyRewardButton* button = DailyRewardButton::Attach(*holder);
    EXPECT_TRUE(button->notif->activeSelf());
    EXPECT_TRUE(gameManager->claimDailyReward);
    // An hour since the claim is less than the daily wait, so flag and badge must both go out.
    user().lastDailyRewardClaim = RewardClock::Now() - 3600;
    RunSeconds(1.05);
    EXPECT_FALSE(button->notif->activeSelf());
    EXPECT_FALSE(gameManager->claimDailyReward);
}

TEST_F(MainScreenButtonsTest, TheGiftCountsPlayTimeAndIsReadyAt600Seconds) {
    struct Case {
        float playTime;
        bool ready;
        const char* text;
    };
    // 0.5 s left reads as nothing left, but the gift waits for the whole period.
    const Case cases[] = {{0, false, "10m 00s"},
                          {540.2f, false, "59s"},
                          {599.5f, false, ""},
                          {600, true, ""},
                          {5000, true, ""}};
    GiftButton* button = GiftButton::Attach(*holder);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.playTime);
        // Frames run before playTime is set, so UpdateTime() reads exactly the value of the case.
        // With 540.2 s played, 59.8 s are left and the fraction is dropped: "59s".
        RunSeconds(1);
        user().playTime = test.playTime;
        button->UpdateTime();
        EXPECT_EQ(gameManager->claimGift, test.ready);
        EXPECT_EQ(button->notif->activeSelf(), test.ready);
        EXPECT_EQ(button->timeText->text, test.text);
    }
}

}  // namespace
}  // namespace game::testing
