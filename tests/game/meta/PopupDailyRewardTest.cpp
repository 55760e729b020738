/*
 * Drives the daily reward popup through its own buttons: a day's button shows the prize in the
 * inner reward panel, and Claim then grants it and counts the day. What is due follows from two
 * user fields, numDailyReward for the place in the row and lastDailyRewardClaim for the wait, so
 * tests set these before opening or refresh the row afterwards. The row's state is compared as
 * strings of 1 and 0, one character a day.
 */
#include "game/meta/PopupDailyReward.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/DailyPrizesConfig.h"
#include "game/meta/DailyRewardItem.h"
#include "game/meta/RewardClock.h"
#include "game/core/GameContent.h"
#include "game/meta/RewardPopup.h"
#include "game/ui/VLButton.h"
#include "tests/game/meta/RewardTestSupport.h"
#include "tests/game/ui/ItemPicturesCheck.h"

namespace game::testing {
namespace {

class PopupDailyRewardTest : public RewardTest {
protected:
    PopupDailyRewardTest() : RewardTest({"PopupDailyReward"}) { PopupDailyReward::RegisterTemplate(); }

    PopupDailyReward* Open() {
        PopupDailyReward* popup = PopupDailyReward::Show();
        Step();
        return popup;
    }
    // Which days' buttons are live, as a string of 1 and 0 from day 1.
    static std::string Live(const PopupDailyReward& popup) {
        std::string live;
        for (const auto& item : popup.items)
            live += item->button->interactable ? '1' : '0';
        return live;
    }
    // Same layout as Live, but read from the claimed marks, so the two strings can be compared day
    // by day.
    static std::string Taken(const PopupDailyReward& popup) {
        std::string taken;
        for (const auto& item : popup.items)
            taken += item->claimed->activeSelf() ? '1' : '0';
        return taken;
    }
};

TEST_F(PopupDailyRewardTest, ANewPlayerTakesDayOneAndTheRowLocks) {
    user().money = 0;
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Seven buttons against the six prizes of the config: the last day's prize is not in the file
    // and has its own test below.
    ASSERT_EQ(popup->items.size(), 7u);
    EXPECT_EQ(Live(*popup), "1000000");
    EXPECT_TRUE(popup->rewardTitle->activeSelf());
    EXPECT_FALSE(popup->timer->activeSelf());
    // Only today's prize: another day's button does nothing.
    popup->GetReward(2);
    EXPECT_FALSE(popup->rewardPopup->IsShowing());
    ASSERT_TRUE(Press("PopupDailyReward/Day1"));
    const int prize = DailyPrizesConfig::Current().prizes[0].coins;
    EXPECT_EQ(popup->rewardPopup->coinValue(), prize);
    // Shown but not claimed: the day is still due, the row dead, the popup stays.
    EXPECT_EQ(user().numDailyReward, 0);
    EXPECT_EQ(Live(*popup), "0000000");
    popup->Close();
    EXPECT_EQ(PopupDailyReward::Instance(), popup);
    ASSERT_TRUE(Press("PopupDailyReward/Claim"));
    EXPECT_EQ(user().numDailyReward, 1);
    EXPECT_EQ(user().lastDailyRewardClaim, RewardClock::Now());
    // The day and its prize reach the store together, before the coins land.
    EXPECT_EQ(SavedUser()["numDailyReward"], 1);
    EXPECT_EQ(SavedUser()["money"], prize);
    RunSeconds(2);
    EXPECT_EQ(user().money, prize);
    EXPECT_EQ(Live(*popup), "0000000");
    EXPECT_EQ(Taken(*popup), "1000000");
    EXPECT_TRUE(popup->timer->activeSelf());
    // A full day although two seconds of frames have run: the reward clock does not advance with
    // the frames.
    EXPECT_EQ(popup->timerText->text, "24h 00m");
    EXPECT_FALSE(Press("PopupDailyReward/Day2"));
}

TEST_F(PopupDailyRewardTest, AfterTheSeventhClaimTheRowStartsAgain) {
    // Seven claims make a full row, so the count wraps: no day is marked and day 1 is live again.
    // With 5 claims, days 1 to 5 are marked and day 6 is live.
    user().numDailyReward = 7;
    PopupDailyReward* popup = Open();
    EXPECT_EQ(Taken(*popup), "0000000");
    EXPECT_EQ(Live(*popup), "1000000");
    user().numDailyReward = 5;
    // The count was changed behind the open popup's back, so the row has to be refreshed by hand.
    popup->UpdateItemStatus();
    EXPECT_EQ(Taken(*popup), "1111100");
    EXPECT_EQ(Live(*popup), "0000010");
}

TEST_F(PopupDailyRewardTest, TheSeventhPrizeIsALockedSkinOr5000Coins) {
    for (bool skinsOwned : {false, true}) {
        SCOPED_TRACE(skinsOwned ? "every skin owned" : "a skin locked");
        OwnAllSkins(skinsOwned);
        user().numDailyReward = 6;
        // The first pass claims a prize and so stamps the time; without this reset the second pass
        // would find day 7 still waiting.
        user().lastDailyRewardClaim = 0;
        user().money = 0;
        // Set back to the default so that a change of the worn skin can only come from this claim.
        user().currentSkin1 = Skin::Default;
        PopupDailyReward* popup = Open();
        ASSERT_TRUE(Press("PopupDailyReward/Day7"));
        ASSERT_TRUE(Press("PopupDailyReward/Claim"));
        RunSeconds(2);
        if (skinsOwned) {
            EXPECT_EQ(user().money, 5000);
        } else {
            // The skin is put on by the claim itself as well as unlocked, and no coins come with
            // it.
            EXPECT_NE(user().currentSkin1, Skin::Default);
            EXPECT_EQ(user().skinStatus1[static_cast<std::size_t>(user().currentSkin1)], 1);
            EXPECT_EQ(user().money, 0);
        }
        EXPECT_EQ(user().numDailyReward, 7);
        popup->Close();
        Step();
    }
}

TEST_F(PopupDailyRewardTest, TheRewardPanelShowsEveryShippedSkinAndBackpackAsItself) {
    ItemPicturesCheck pictures(*world);
    PopupDailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    RewardPopup& panel = *popup->rewardPopup;
    const GameContent& content = ShippedContent::Get();
    // The panel is filled directly, with no claim, so the whole shipped list can be shown in one
    // popup without touching what the user owns.
    for (const SkinConfig& skin : content.skins) {
        panel.InitSkin(skin.ID);
        pictures.Expect(panel.skinIcon->sprite, skin.Icon);
    }
    for (const BackpackConfig& backpack : content.backpacks) {
        panel.InitBackpack(backpack.ID);
        pictures.Expect(panel.backpackIcon->sprite, backpack.Icon);
    }
    popup->Close();
    Step();
}

TEST_F(PopupDailyRewardTest, TheSkipAdMakesTodaysPrizeClaimableWithinASecond) {
    user().numDailyReward = 2;
    // 60 s into a 24 h wait leaves 23h 59m.
    user().lastDailyRewardClaim = RewardClock::Now() - 60;
    PopupDailyReward* popup = Open();
    EXPECT_EQ(Live(*popup), "0000000");
    EXPECT_EQ(popup->timerText->text, "23h 59m");
    ASSERT_TRUE(Press("PopupDailyReward/SkipDay"));
    // The skip clears the stamp rather than granting the prize; it is saved at once, so the
    // skipped wait survives a restart.
    EXPECT_EQ(user().lastDailyRewardClaim, 0);
    EXPECT_EQ(SavedUser()["lastDailyRewardClaim"], 0);
    // The row is not refreshed by the press but by the popup's running timer, hence just over a
    // second. Two days are already claimed, so day 3 comes alive.
    RunSeconds(1.05);
    EXPECT_EQ(Live(*popup), "0010000");
    EXPECT_TRUE(gameManager->claimDailyReward);
}

}  // namespace
}  // namespace game::testing
