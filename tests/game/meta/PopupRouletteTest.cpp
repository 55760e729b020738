/*
 * Checks the prize wheel popup: how its eight slots are dealt, where it stops, what a spin pays
 * and when another is allowed. A spin counts at once and picks its target, the wheel turns for
 * kSpinTime, the inner reward panel shows the prize, and only its claim pays; until then spinning
 * and closing are refused. Progress bonuses depend on numSpin, so tests set it before opening.
 * Setting skinRate to 0 or 100 takes the chance out of the target.
 */
#include "game/meta/PopupRoulette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/RewardClock.h"
#include "game/meta/RewardPopup.h"
#include "game/meta/RouletteItem.h"
#include "game/ui/VLButton.h"
#include "tests/game/meta/RewardTestSupport.h"

namespace game::testing {
namespace {

class PopupRouletteTest : public RewardTest {
protected:
    PopupRouletteTest() : RewardTest({"PopupRoulette"}) { PopupRoulette::RegisterTemplate(); }

    PopupRoulette* Open() {
        PopupRoulette* popup = PopupRoulette::Show();
        Step();
        return popup;
    }
    // An ad spin (ads are off here, so its reward comes at once) onto the
    // slot the skin chance picks, which is given coins first; then the turn.
    void SpinOnto(PopupRoulette& popup, int coins) {
        // A rate of 100 makes the target certain, and the slot is overwritten before the spin so
        // the prize amount is known. Any skin dealt there is replaced.
        popup.skinRate = 100;
        popup.items[static_cast<std::size_t>(popup.skinRewardIndex())]->InitCoin(coins);
        popup.SpinAds();
        // A little longer than the turn, so that the reward panel is already up on return.
        RunSeconds(PopupRoulette::kSpinTime + 0.1);
    }
};

TEST_F(PopupRouletteTest, DealsNineValuesOnceAndOneSkinWhileOneIsLocked) {
    OwnAllSkins(false);
    PopupRoulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->items.size(), 8u);
    std::set<int> values;
    int skins = 0;
    for (std::size_t index = 0; index < popup->items.size(); ++index) {
        const RouletteItem& item = *popup->items[index];
        if (item.type == ITEM_TYPE::SKIN) {
            ++skins;
            EXPECT_EQ(static_cast<int>(index), popup->skinRewardIndex());
            // Status 0 is a locked skin: the wheel must not offer one the user already has.
            EXPECT_EQ(user().skinStatus1[static_cast<std::size_t>(item.skinEnum)], 0);
            continue;
        }
        values.insert(item.value);
        const auto& pool = PopupRoulette::CoinPool();
        EXPECT_NE(std::find(pool.begin(), pool.end(), item.value), pool.end());
    }
    EXPECT_EQ(skins, 1);
    // Eight slots less the skin leave seven; a set that size means no amount was dealt twice.
    EXPECT_EQ(values.size(), 7u);
}

TEST_F(PopupRouletteTest, WithEverySkinOwnedTheSkinChanceLandsOnCoins) {
    OwnAllSkins(true);
    PopupRoulette* popup = Open();
    std::set<int> values;
    for (const auto& item : popup->items) {
        EXPECT_EQ(item->type, ITEM_TYPE::COIN);
        values.insert(item->value);
    }
    EXPECT_EQ(values.size(), 8u);
    popup->skinRate = 100;
    // Read before the spin, to compare the prize with what the slot showed when the wheel was set
    // going.
    const int slotCoins = popup->items[static_cast<std::size_t>(popup->skinRewardIndex())]->value;
    popup->SpinAds();
    RunSeconds(PopupRoulette::kSpinTime + 0.1);
    EXPECT_EQ(popup->lastTarget(), popup->skinRewardIndex());
    EXPECT_TRUE(popup->rewardPopup->IsShowing());
    EXPECT_EQ(popup->rewardPopup->coinValue(), slotCoins);
    EXPECT_FALSE(popup->rewardPopup->skin->activeSelf());
}

TEST_F(PopupRouletteTest, TheWheelStopsWithThePrizeUnderThePointer) {
    PopupRoulette* popup = Open();
    // Keeps the target off the skin slot, so the pointer is tested on coin slots picked at random.
    popup->skinRate = 0;
    // Several spins in a row, because every spin after the first starts from where the wheel last
    // stopped and an angle error could add up.
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        popup->SpinAds();
        RunSeconds(PopupRoulette::kSpinTime + 0.1);
        ASSERT_GE(popup->lastTarget(), 0);
        EXPECT_NE(popup->lastTarget(), popup->skinRewardIndex());
        // The pointer stands above the wheel: the prize is the highest slot.
        auto height = [](const engine::Ref<RouletteItem>& item) { return item->transform().position().y; };
        const auto top =
            std::max_element(popup->items.begin(), popup->items.end(),
                             [&](const auto& a, const auto& b) { return height(a) < height(b); });
        EXPECT_EQ(top - popup->items.begin(), popup->lastTarget());
        // The next round's spin would be refused while this prize waits; the two seconds after it
        // let the coins land.
        popup->rewardPopup->Claim();
        RunSeconds(2);
    }
}

TEST_F(PopupRouletteTest, ThirdSpinOnA200SlotPays700InTenFlightsOf70) {
    OwnAllSkins(true);
    // The coming spin is the third, which adds 500 to the slot: 200 + 500 = 700.
    user().numSpin = 2;
    user().money = 0;
    PopupRoulette* popup = Open();
    SpinOnto(*popup, 200);
    EXPECT_EQ(popup->progress(), 3);
    EXPECT_EQ(popup->rewardPopup->coinValue(), 700);
    EXPECT_EQ(popup->rewardPopup->coinVal->text, "700");
    popup->rewardPopup->Claim();
    // On disk before a single coin has landed.
    EXPECT_EQ(SavedUser()["money"], 700);
    EXPECT_EQ(SavedUser()["numSpin"], 3);
    std::vector<int> steps;
    int last = 0;
    // 180 frames are three seconds. The money is compared after every frame, so each landing is
    // one step; two coins landing in the same frame would show as 140 and fail the list of ten
    // 70s.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        if (user().money != last) {
            steps.push_back(user().money - last);
            last = user().money;
        }
    }
    EXPECT_EQ(steps, std::vector<int>(10, 70));
    EXPECT_EQ(SavedUser()["money"], 700);
}

TEST_F(PopupRouletteTest, ClosingWhileTheCoinsFlyPaysThemAtOnce) {
    OwnAllSkins(true);
    user().money = 0;
    PopupRoulette* popup = Open();
    SpinOnto(*popup, 1500);
    ASSERT_TRUE(Press("PopupRoulette/Claim"));
    // Half a second is too short for all the coins to land, so closing has to pay the rest.
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupRoulette/Close"));
    EXPECT_EQ(user().money, 1500);
    // Time for any flight still running to land: the sum must not be paid a second time.
    RunSeconds(2);
    EXPECT_EQ(user().money, 1500);
    EXPECT_EQ(SavedUser()["money"], 1500);
}

TEST_F(PopupRouletteTest, TenthSpinAddsABackpackOr2000Coins) {
    struct Case {
        const char* name;
        bool backpacksOwned;
        int coins;
    };
    // The tenth spin gives a backpack while one is locked, and otherwise 2000 coins on top of the
    // slot: 300 + 2000 = 2300.
    for (const Case& test : {Case{"a backpack left", false, 300}, Case{"every backpack owned", true, 2300}}) {
        SCOPED_TRACE(test.name);
        OwnAllSkins(true);
        OwnAllBackpacks(test.backpacksOwned);
        // Set again on each pass, since the pass before has already moved the count to 10.
        user().numSpin = 9;
        // With nothing worn beforehand, a backpack found afterwards must come from this claim.
        user().currentBackpack = BACKPACK::NONE;
        PopupRoulette* popup = Open();
        SpinOnto(*popup, 300);
        EXPECT_EQ(popup->progress(), 10);
        EXPECT_EQ(popup->rewardPopup->coinValue(), test.coins);
        EXPECT_EQ(popup->rewardPopup->backpack->activeSelf(), !test.backpacksOwned);
        popup->rewardPopup->Claim();
        RunSeconds(2);
        if (!test.backpacksOwned) {
            // Coins and the backpack on one claim; the backpack is worn at once.
            ASSERT_NE(user().currentBackpack, BACKPACK::NONE);
            EXPECT_EQ(user().backPackStatus1[static_cast<std::size_t>(user().currentBackpack)], 1);
        }
        popup->Close();
        Step();
    }
}

TEST_F(PopupRouletteTest, EleventhSpinStartsTheBarAgain) {
    user().numSpin = 10;
    PopupRoulette* popup = Open();
    RunSeconds(0.1);
    EXPECT_EQ(popup->progressText->text, "Progress: 10/10");
    EXPECT_FLOAT_EQ(popup->progressBar->fillAmount(), 1);
    popup->skinRate = 0;
    popup->SpinAds();
    // The count is shown modulo ten, with 10 itself as a full bar: 11 spins read as 1/10. The text
    // changes at once, while the bar starts again from near empty and takes time to reach 0.1.
    EXPECT_EQ(popup->progressText->text, "Progress: 1/10");
    EXPECT_LT(popup->progressBar->fillAmount(), 0.1f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(popup->progressBar->fillAmount(), 0.1f);
    // Pointers to the members, so the marks are read in place and not copied. None may stay lit
    // from the finished round.
    for (const auto* mark : {&popup->progressReward1, &popup->progressReward2, &popup->progressReward3})
        EXPECT_FALSE((*mark)->activeSelf());
}

TEST_F(PopupRouletteTest, FreeSpinOnceThenTheWaitAndTheAdSpin) {
    // Zero stands for never spun, which makes the free spin available.
    user().lastFreeSpinTime = 0;
    PopupRoulette* popup = Open();
    EXPECT_TRUE(popup->spinButton->interactable);
    EXPECT_FALSE(popup->spinButtonAds->gameObject().activeSelf());
    EXPECT_EQ(popup->spinText->text, "SPIN");
    ASSERT_TRUE(Press("PopupRoulette/spinButton"));
    // The spin and its stamp are recorded at the press, not when the wheel stops, so the wait
    // begins right away and the ad button appears.
    EXPECT_EQ(user().numSpin, 1);
    EXPECT_EQ(user().lastFreeSpinTime, RewardClock::Now());
    EXPECT_FALSE(popup->spinButton->interactable);
    EXPECT_TRUE(popup->spinButtonAds->gameObject().activeSelf());
    EXPECT_EQ(popup->spinText->text, "4h 00m");
    // No second spin while the wheel turns, whichever button; no closing either.
    popup->SpinFree();
    popup->SpinAds();
    EXPECT_EQ(user().numSpin, 1);
    popup->Close();
    EXPECT_EQ(PopupRoulette::Instance(), popup);
    RunSeconds(PopupRoulette::kSpinTime + 0.1);
    // The prize waits for its claim: still no spin and no closing.
    popup->SpinAds();
    popup->Close();
    EXPECT_EQ(user().numSpin, 1);
    EXPECT_EQ(PopupRoulette::Instance(), popup);
    ASSERT_TRUE(Press("PopupRoulette/Claim"));
    RunSeconds(1);
    // The wheel is idle and the prize claimed, so only the 4 h wait can refuse this one; the ad
    // spin below is not bound by it.
    popup->SpinFree();
    EXPECT_EQ(user().numSpin, 1);
    ASSERT_TRUE(Press("PopupRoulette/spinButtonAds"));
    EXPECT_EQ(user().numSpin, 2);
}

}  // namespace
}  // namespace game::testing
