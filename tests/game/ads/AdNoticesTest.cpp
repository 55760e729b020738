/*
 * Checks the timing of the ad notices: the countdown before an interstitial, the break card and
 * the popups that close by themselves. A test opens a notice, steps the world's clock and compares
 * what is open, what the label says and which callbacks ran. The count and the self-closing popups
 * follow game time, while the break card keeps its second even at time scale 0. Several tests
 * close or reopen a notice halfway, since a timer from an earlier opening must not act on a later
 * one.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "game/ads/PopupBreakAds.h"
#include "game/ads/PopupInterAdsNotif.h"
#include "game/popups/PopupNoInternet.h"
#include "game/popups/PopupNotification.h"

namespace game::testing {
namespace {

class AdNoticesTest : public AdsTest {
protected:
    // The label text at each whole second after opening, until the action ran (at most 6 s).
    struct CountDown {
        std::vector<std::string> texts;
        double actionAt = -1;
        float fillAtTwoSeconds = -1;
    };
    // Reads the label before stepping each second, so the first entry is the text right after
    // opening. With a delay of 2 it reads at 0, 1 and 2 s, and the loop ends when the action runs
    // at 3 s. With a delay of 0 the loop ends after one second and fillAtTwoSeconds keeps its -1.
    CountDown Watch(int delay) {
        CountDown seen;
        const double opened = engine::Time::time();
        PopupInterAdsNotif* notice =
            PopupInterAdsNotif::Show([&] { seen.actionAt = engine::Time::time() - opened; }, delay);
        EXPECT_NE(notice, nullptr);
        if (!notice)
            return seen;
        for (int second = 0; second < 6 && seen.actionAt < 0; ++second) {
            seen.texts.push_back(notice->timer->text);
            RunSeconds(1, 0.25);
            // The pass with second == 1 has just stepped its second, so two seconds have gone
            // since opening.
            if (second == 1)
                seen.fillAtTwoSeconds = notice->fill->fillAmount();
        }
        return seen;
    }
};

// The number 0 also stays up for a second, so the action runs delay + 1 seconds after opening: 3 s
// for a delay of 2, 1 s for 0.
TEST_F(AdNoticesTest, TheNoticeCountsDownASecondPerNumberAndRunsItsActionAfterTheLast) {
    struct Case {
        int delay;
        std::vector<std::string> texts;
        double actionAt;
    };
    const Case cases[] = {
        {2, {"Ads in 2s", "Ads in 1s", "Ads in 0s"}, 3},
        {0, {"Ads in 0s"}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.delay);
        CountDown seen = Watch(test.delay);
        EXPECT_EQ(seen.texts, test.texts);
        EXPECT_EQ(seen.actionAt, test.actionAt);
        // Half a second of extra frames gives the notice time to close after its action.
        RunFrames(30);
        EXPECT_FALSE(IsOpen(UiPanelType::PopupInterAdsNotif)) << "the notice closes after its action";
        EXPECT_EQ(PopupInterAdsNotif::Instance(), nullptr);
    }
    EXPECT_EQ(Watch(2).fillAtTwoSeconds, 0.0f) << "the fill is empty after the delay";
}

// The action has run before Show returns, with no frame stepped, and the label must never have
// shown a negative number.
TEST_F(AdNoticesTest, ANegativeDelayRunsTheActionAtOnceWithoutANumber) {
    int actions = 0;
    PopupInterAdsNotif* notice = PopupInterAdsNotif::Show([&] { ++actions; }, -1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(notice->timer->text.find("Ads in -"), std::string::npos);
}

// Reopening at 1 s replaces the action and restarts the count at 2. After 2.5 s more the label
// stands at 0, and the second action runs at 3 s of the new count. The pointer from the first Show
// stays in use, as the same panel is reopened.
TEST_F(AdNoticesTest, ANoticeClosedBeforeItsEndRunsNoActionAndAReopenedOneOnlyTheNewAction) {
    int first = 0;
    int second = 0;
    PopupInterAdsNotif* notice = PopupInterAdsNotif::Show([&] { ++first; }, 2);
    RunSeconds(1, 0.25);
    PopupInterAdsNotif::Show([&] { ++second; }, 2);
    RunSeconds(2.5, 0.25);
    EXPECT_EQ(first + second, 0) << "the count started again";
    EXPECT_EQ(notice->timer->text, "Ads in 0s");
    RunSeconds(1, 0.25);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    PopupInterAdsNotif::Show([&] { ++first; }, 2);
    RunSeconds(1, 0.25);
    notice->Close();
    // Five seconds is well past the 3 s at which the closed notice would have run its action.
    RunSeconds(5, 0.25);
    EXPECT_EQ(first, 0);
}

// TryShowInterstitialAd returns true as soon as the notice opens, so true does not yet mean that
// an ad was shown. After 11 frames of 0.25 s nothing has reached the SDK; the twelfth completes
// the 3 s.
TEST_F(AdNoticesTest, AnInterstitialWithTheNoticeIsShownThreeSecondsLater) {
    StartMediation();
    mediation.interReady = true;
    ASSERT_TRUE(Ads().TryShowInterstitialAd("InterInSession", true));
    EXPECT_TRUE(IsOpen(UiPanelType::PopupInterAdsNotif));
    RunSeconds(2.75, 0.25);
    EXPECT_TRUE(mediation.shownPlacements.empty());
    RunSeconds(0.25, 0.25);
    EXPECT_EQ(mediation.shownPlacements, std::vector<std::string>{"inter:InterInSession"});
}

// Readiness is checked again when the count ends. Although the try returned true, the finish
// callback never comes, so a caller must not make its progress depend on it.
TEST_F(AdNoticesTest, AnAdLostDuringTheNoticeShowsNothingAndReportsNoFinish) {
    StartMediation();
    mediation.interReady = true;
    int finishes = 0;
    ASSERT_TRUE(Ads().TryShowInterstitialAd("IdleInter", true, nullptr, [&] { ++finishes; }));
    mediation.interReady = false;
    RunSeconds(3.5, 0.25);
    EXPECT_TRUE(mediation.shownPlacements.empty());
    EXPECT_EQ(finishes, 0);
}

// The callback notes whether the SDK had been asked for an ad by the time it ran, which proves the
// order of try and continuation. 0.9 s leaves the card open and 0.2 s more closes it, although
// game time is stopped.
TEST_F(AdNoticesTest, TheBreakCardClosesAfterARealSecondAtTimeScaleZeroThenTriesTheAdAndContinues) {
    StartMediation();
    mediation.interReady = true;
    std::vector<std::string> order;
    ASSERT_NE(PopupBreakAds::Show("WinLevel",
                                  [&] {
                                      order.push_back(mediation.shownPlacements.empty()
                                                          ? "continued without ad"
                                                          : "continued after the try");
                                  }),
              nullptr);
    EXPECT_EQ(PopupBreakAds::Instance(), gui->GetPanel(UiPanelType::PopupBreakAds));
    engine::Time::SetTimeScale(0);
    RunSeconds(0.9);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(IsOpen(UiPanelType::PopupBreakAds));
    RunSeconds(0.2);
    EXPECT_EQ(order, std::vector<std::string>{"continued after the try"});
    EXPECT_EQ(mediation.shownPlacements, std::vector<std::string>{"inter:WinLevel"});
    EXPECT_EQ(PopupBreakAds::Instance(), nullptr);

    // Clearing the record separates the second round from the first, so an empty list shows that
    // the second try never reached the SDK.
    mediation.shownPlacements.clear();
    ASSERT_NE(PopupBreakAds::Show("WinLevel", [&] { order.push_back("second"); }), nullptr);
    RunSeconds(1.1);
    EXPECT_EQ(order.back(), "second") << "the continuation runs even when the cooldown refuses the try";
    EXPECT_TRUE(mediation.shownPlacements.empty());
}

TEST_F(AdNoticesTest, TheSelfClosingNoticesCloseAfterTheirGameTime) {
    struct Case {
        const char* name;
        UiPanelType type;
        float seconds;
    };
    for (const Case& test : {Case{"no internet", UiPanelType::PopupNoInternet, 3},
                             Case{"notification", UiPanelType::PopupNotification, 1.5f}}) {
        SCOPED_TRACE(test.name);
        if (test.type == UiPanelType::PopupNoInternet) {
            ASSERT_NE(PopupNoInternet::Show(), nullptr);
        } else {
            ASSERT_NE(PopupNotification::Show("Hello", test.seconds), nullptr);
        }
        // Checks 0.25 s before and 0.25 s after the closing time: at 2.75 and 3.25 s for the 3 s
        // popup, and at 1.25 and 1.75 s for the 1.5 s one.
        RunSeconds(test.seconds - 0.25, 0.25);
        EXPECT_TRUE(IsOpen(test.type));
        RunSeconds(0.5, 0.25);
        EXPECT_FALSE(IsOpen(test.type));
    }
}

// A duration of 0 does not close the popup inside Show; it is open until the next frame is
// stepped.
TEST_F(AdNoticesTest, ANotificationOfNoDurationClosesInTheNextFrame) {
    ASSERT_NE(PopupNotification::Show("Quick", 0), nullptr);
    EXPECT_TRUE(IsOpen(UiPanelType::PopupNotification));
    RunFrames(1);
    EXPECT_FALSE(IsOpen(UiPanelType::PopupNotification));
}

// The popup is closed at 1 s and the clock runs on to 4 s, past the 3 s at which its timer would
// have ended. A second close event would raise the count to 2.
TEST_F(AdNoticesTest, ANoticeClosedEarlyIsNotClosedAgainByItsTimer) {
    int closes = 0;
    EventGlobalManager::Instance()->OnClosePopup.Add(gui, 99, [&] { ++closes; });
    PopupNoInternet* popup = PopupNoInternet::Show();
    RunSeconds(1, 0.25);
    popup->Close();
    RunSeconds(3, 0.25);
    EXPECT_EQ(closes, 1);
    PopupNoInternet::Show();
    RunSeconds(2.75, 0.25);
    EXPECT_TRUE(IsOpen(UiPanelType::PopupNoInternet)) << "reopened, it waits its own 3 s";
}

}  // namespace
}  // namespace game::testing
