/*
 * Drives the shop popup through button presses and frame steps, and checks what happens to the
 * player's money, owned items, worn skin and stored save. The fixture installs the shop
 * configuration, leaves the player owning Default alone, and records preview calls and skin
 * changes; tests then set money and locks before calling Open. A bought unlock takes the money and
 * marks the item owned at once, a highlight then hops over the locked buttons for about 2.75 s,
 * and the reward panel holds the prize until it is claimed or the shop closes. Checks on the save
 * go through Stored, so they see what was written and not just what is in memory.
 */
#include "game/meta/PopupShop.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/Database.h"
#include "game/meta/ShopButton.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/ShopReward.h"
#include "game/meta/Tab.h"
#include "game/ui/VLButton.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace game::testing {
namespace {

using BUTTON_TYPE = ShopButton::BUTTON_TYPE;

TEST(TabHopsTest, TwentyTwoHopsGrowingFromTwoHundredthsToUnderFourTenths) {
    const std::vector<float> waits = Tab::HopWaits();
    ASSERT_EQ(waits.size(), 22u);
    EXPECT_FLOAT_EQ(waits.front(), 0.02f);
    EXPECT_NEAR(waits.back(), 0.376f, 0.001f);
    for (std::size_t hop = 1; hop < waits.size(); ++hop)
        EXPECT_NEAR(waits[hop] / waits[hop - 1], 1.15f, 1e-4f);
    EXPECT_NEAR(std::accumulate(waits.begin(), waits.end(), 0.0f), 2.75f, 0.01f);
}

class PopupShopTest : public MetaTest {
protected:
    PopupShopTest() : MetaTest({"PopupShop"}) {
        ShopConfig::ReadResult pages = ShopConfig::Load();
        // EXPECT does not stop the constructor, so the check below is still needed before the
        // config is moved out.
        EXPECT_TRUE(pages.config) << (pages.error ? pages.error->Message() : "");
        if (pages.config)
            ShopConfig::Install(std::move(*pages.config));
        // The hook is a static member, so it has to be set before a shop is shown; the calls are
        // kept in order, which lets a test compare the whole sequence.
        PopupShop::setBackpackPreview = [this](bool preview) { previews.push_back(preview); };
        PopupShop::RegisterTemplate();
        hub->OnChangeSkin.Add(this, 0, [this] { ++skinChanges; });
        // A player who owns exactly Default, as a first start pads the lists.
        user().skinStatus1.assign(kSkinValueCount, 0);
        user().skinStatus1[0] = 1;
        user().backPackStatus1.assign(kBackpackValueCount, 0);
    }
    // Runs one frame after Show, so assertions see the shop after its first update. The pointer is
    // returned unchecked.
    PopupShop* Open() {
        PopupShop* shop = PopupShop::Show();
        Step();
        return shop;
    }
    // Owns every item of the tab but the given ones.
    void OwnAllBut(int tabIndex, std::vector<int> lockedItems) {
        // Item ids index the status lists directly. Tab 3 holds backpacks and the other tabs hold
        // skins, so the list is chosen by tab. Items on other tabs keep the status they had.
        for (int id : ShopConfig::Current().tabs[static_cast<std::size_t>(tabIndex)].items) {
            const bool locked = std::find(lockedItems.begin(), lockedItems.end(), id) != lockedItems.end();
            auto& list = tabIndex == 3 ? user().backPackStatus1 : user().skinStatus1;
            list[static_cast<std::size_t>(id)] = locked ? 0 : 1;
        }
    }
    static std::optional<GameData> Stored() { return Database::LoadData(); }
    // Gives up silently after 300 steps, so a caller has to check claimable, or press the claim
    // button under an ASSERT, to notice a reward that did not come.
    void RunUntilReward(PopupShop& shop) {
        for (int frame = 0; frame < 60 * 5 && !shop.reward->claimable(); ++frame)
            Step();
    }

    std::vector<bool> previews;
    int skinChanges = 0;
};

TEST_F(PopupShopTest, OpensOnTheFirstPageWithEveryOtherPageHidden) {
    PopupShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->tabs.size(), 4u);
    EXPECT_EQ(shop->currentTab(), 0);
    for (std::size_t index = 0; index < shop->tabs.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(shop->tabs[index]->isShow(), index == 0);
        EXPECT_EQ(Shown(*shop->tabs[index]->content), index == 0);
    }
    // The label is the first page's price, the same 250 that the money ad pays out. On this page
    // the ad unlocks an item, so the unlock text shows and the money part is hidden; on Tab1 the
    // money part shows.
    EXPECT_EQ(shop->addMoneyText->text, "+250");
    EXPECT_TRUE(Shown(*shop->unlockAdsText));
    EXPECT_FALSE(Shown(*shop->addMoney));
    // The worn item is the outlined one.
    EXPECT_TRUE(shop->tabs[0]->buttons[0]->outlined());
}

TEST_F(PopupShopTest, TheUnlockButtonIsLiveOnlyWhenAffordableAndSomethingIsLocked) {
    struct Case {
        const char* name;
        int money;
        bool allOwned;
        bool live;
    };
    // The first page costs 250, so 250 and 249 sit on either side of the limit. The third case has
    // plenty of money but nothing left to unlock.
    const Case cases[] = {
        {"affordable", 250, false, true},
        {"short by one", 249, false, false},
        {"all owned", 100000, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        user().money = test.money;
        OwnAllBut(0, test.allOwned ? std::vector<int>{} : std::vector<int>{1, 2});
        PopupShop* shop = Open();
        EXPECT_EQ(shop->unlockButton->interactable, test.live);
        // The grey effect is the visual opposite of the button being live, so both must change
        // together. The ad button stays interactable in all three cases, even with nothing locked.
        EXPECT_EQ(Shown(*shop->grayScaleEffects[0]), !test.live);
        EXPECT_TRUE(shop->unlockAdsButton->interactable);
        shop->Close();
        Step();
    }
}

TEST_F(PopupShopTest, AllOwnedTheAdUnlockDoesNothing) {
    OwnAllBut(0, {});
    PopupShop* shop = Open();
    const auto before = user().skinStatus1;
    // The press itself succeeds because the ad button stays live; it is the unlock behind it that
    // finds no candidate.
    EXPECT_TRUE(Press("PopupShop/unlockAdsButton"));
    // Four seconds outlast the 2.75 s of hopping, so an unlock that had started by mistake would
    // have shown its result by now.
    RunSeconds(4);
    EXPECT_EQ(user().skinStatus1, before);
    EXPECT_FALSE(shop->reward->claimable());
    // PlanUnlock clears routineAllow when it makes a plan, so a value that is still true shows the
    // tab was not left blocked.
    EXPECT_TRUE(shop->tabs[0]->routineAllow);
}

TEST_F(PopupShopTest, OneLockedItemIsChosenAtOnceWithoutHopping) {
    user().money = 1000;
    OwnAllBut(0, {4});
    PopupShop* shop = Open();
    ASSERT_TRUE(Press("PopupShop/unlockButton"));
    // A single step is enough here, since with one candidate there is nothing to hop between. The
    // price still applies: 1000 - 250 = 750.
    Step();
    EXPECT_TRUE(shop->reward->claimable());
    EXPECT_EQ(shop->reward->itemId(), 4);
    EXPECT_EQ(user().money, 750);
}

TEST_F(PopupShopTest, TwoLockedItemsTheHighlightStartsOnTheSecondAndAlternates) {
    OwnAllBut(0, {2, 5});
    Open();
    Tab& tab = *PopupShop::Instance()->tabs[0];
    // Calls the planner directly, without the shop's button, to look at the hop sequence before
    // any time passes.
    std::optional<Tab::UnlockPlan> plan = tab.PlanUnlock();
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->candidates.size(), 2u);
    ASSERT_EQ(plan->hops.size(), 22u);
    // Hops are indices into candidates, not button or item numbers. They run 1, 0, 1, 0 and so on;
    // the last one, hop 21, is odd and lands on 0, which is why the prize must be candidate 0.
    for (std::size_t hop = 0; hop < plan->hops.size(); ++hop)
        EXPECT_EQ(plan->hops[hop], hop % 2 == 0 ? 1 : 0) << "hop " << hop;
    EXPECT_EQ(plan->prize.Get(), plan->candidates[0].Get());
    EXPECT_FALSE(tab.routineAllow);
    // The first plan took the routine, so a second request gets an empty optional until the tab is
    // released.
    EXPECT_FALSE(tab.PlanUnlock()) << "a second unlock while one runs";
}

TEST_F(PopupShopTest, ManyLockedItemsNeverTheSameSlotTwiceAndTheLastHopIsThePrize) {
    user().money = 250;
    PopupShop* shop = Open();
    Tab& tab = *shop->tabs[0];
    std::vector<int> lit;
    ASSERT_TRUE(Press("PopupShop/unlockButton"));
    // The highlight is sampled before each step, so the first slot is seen in the same frame as
    // the press.
    for (int frame = 0; frame < 60 * 4 && !shop->reward->claimable(); ++frame) {
        // Starts at 1 because button 0 is the worn Default, which is outlined from the start and
        // would be mistaken for a hop.
        for (std::size_t index = 1; index < tab.buttons.size(); ++index) {
            if (tab.buttons[index]->outlined() && (lit.empty() || lit.back() != static_cast<int>(index)))
                lit.push_back(static_cast<int>(index));
        }
        Step();
    }
    ASSERT_TRUE(shop->reward->claimable());
    // An entry is added only when the highlighted slot changes, so two hops in a row on the same
    // slot would merge and leave fewer than 22 entries.
    EXPECT_EQ(lit.size(), 22u);
    // Default is owned, so button 1 is the first locked one and therefore the first candidate.
    EXPECT_NE(lit.front(), 1) << "the first highlight is never the first candidate";
    EXPECT_EQ(shop->reward->itemId(), tab.buttons[static_cast<std::size_t>(lit.back())]->ItemId());
}

TEST_F(PopupShopTest, TappingALockedItemDoesNothingAndAnOwnedOneIsWornAndOutlinedAlone) {
    user().skinStatus1[3] = 1;
    PopupShop* shop = Open();
    Tab& tab = *shop->tabs[0];
    // Press reports true because the button takes the tap; the locked state is judged afterwards,
    // and neither the worn skin nor the event count may move.
    EXPECT_TRUE(Press("PopupShop/Tab0Item1"));
    EXPECT_EQ(user().currentSkin1, Skin::Default);
    EXPECT_EQ(skinChanges, 0);
    EXPECT_TRUE(Press("PopupShop/Tab0Item3"));
    EXPECT_EQ(user().currentSkin1, Skin::Skin3);
    EXPECT_EQ(skinChanges, 1);
    for (std::size_t index = 0; index < tab.buttons.size(); ++index)
        EXPECT_EQ(tab.buttons[index]->outlined(), index == 3) << index;
}

TEST_F(PopupShopTest, TheBackpackPageTurnsThePlayerAndLeavingOrReopeningEndsIt) {
    PopupShop* shop = Open();
    EXPECT_TRUE(Press("PopupShop/Tab3"));
    // The second press on the page that is already open must not repeat the preview call, so the
    // three presses give just true, then false.
    EXPECT_TRUE(Press("PopupShop/Tab3"));
    EXPECT_TRUE(Press("PopupShop/Tab1"));
    EXPECT_EQ(previews, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Press("PopupShop/Tab3"));
    shop->Close();
    RunSeconds(1);
    // Drops whatever the press and the close recorded, so the next check sees what reopening does
    // by itself: one call that ends the preview.
    previews.clear();
    shop = Open();
    EXPECT_EQ(previews, (std::vector<bool>{false}));
    EXPECT_EQ(shop->currentTab(), 0);
}

TEST_F(PopupShopTest, AClaimWearsTheNewItemAtOnceOverTheOneWorn) {
    user().money = 1000;
    user().skinStatus1[3] = 1;
    user().currentSkin1 = Skin::Skin3;
    OwnAllBut(0, {5});
    user().skinStatus1[3] = 1;
    PopupShop* shop = Open();
    ASSERT_TRUE(Press("PopupShop/unlockButton"));
    RunUntilReward(*shop);
    // Taken once the reward is waiting, so the difference counts the change made by the claim
    // alone.
    const int changesBefore = skinChanges;
    ASSERT_TRUE(Press("PopupShop/okButton"));
    EXPECT_EQ(user().currentSkin1, Skin::Skin5);
    EXPECT_EQ(skinChanges, changesBefore + 1);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->user.currentSkin1, Skin::Skin5);
    Step();
    EXPECT_TRUE(shop->selectTabAllow());
    // The overlay covers a locked item; it has to be gone after the claim without reopening the
    // shop.
    EXPECT_FALSE(shop->tabs[0]->buttons[5]->overlay->activeSelf());
}

TEST_F(PopupShopTest, APurchaseIsSpentOwnedAndStoredInOneFrameSoAQuitMidHopLosesNothing) {
    user().money = 300;
    PopupShop* shop = Open();
    ASSERT_TRUE(Press("PopupShop/unlockButton"));
    // The same frame: paid, owned and on disk, before the first hop has waited.
    const int ownedNow = std::accumulate(user().skinStatus1.begin(), user().skinStatus1.end(), 0);
    EXPECT_EQ(user().money, 50);
    EXPECT_EQ(ownedNow, 2);
    std::optional<GameData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->user.money, 50);
    EXPECT_EQ(stored->user.skinStatus1, user().skinStatus1);

    // One second is well inside the 2.75 s of hopping, so the close below is tried while the
    // highlight still moves.
    RunSeconds(1);
    ASSERT_FALSE(shop->reward->claimable()) << "still hopping";
    shop->Close();
    EXPECT_EQ(PopupShop::Instance(), shop) << "the shop does not close while the highlight hops";
    // The process dies here, mid-hop, with no quit save: the store already says the item is the player's.
    const std::vector<int> ownedAtQuit = user().skinStatus1;
    world.reset();
    stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->user.money, 50);
    EXPECT_EQ(stored->user.skinStatus1, ownedAtQuit);
}

TEST_F(PopupShopTest, ADoubleTapOnUnlockOrClaimActsOnce) {
    user().money = 10000;
    PopupShop* shop = Open();
    // Calls the method directly, so the guard under test is the one in UnlockRandom and not the
    // state of the button. One price is taken: 10000 - 250 = 9750.
    shop->UnlockRandom();
    shop->UnlockRandom();
    EXPECT_EQ(user().money, 9750);
    RunUntilReward(*shop);
    ASSERT_TRUE(shop->reward->claimable());
    shop->UnlockRandom();
    EXPECT_EQ(user().money, 9750) << "nothing is bought while the prize waits";
    int claims = 0;
    shop->reward->OnClaim.Add(this, 1, [&claims] { ++claims; });
    const int changesBefore = skinChanges;
    // Two claims in the same frame must give one event and one skin change; the first has to use
    // up the reward before the second looks at it.
    shop->reward->ClaimItem();
    shop->reward->ClaimItem();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(skinChanges, changesBefore + 1);
}

TEST_F(PopupShopTest, TheMoneyAdPaysTheFirstPagesPriceCoinByCoinAndSaves) {
    PopupShop* shop = Open();
    ASSERT_TRUE(Press("PopupShop/Tab1"));
    EXPECT_TRUE(Shown(*shop->addMoney));
    ASSERT_TRUE(Press("PopupShop/unlockAdsButton"));
    // No step is run before this check: a money reward involves no hopping and is ready as soon as
    // the press returns.
    ASSERT_TRUE(shop->reward->claimable());
    EXPECT_TRUE(shop->reward->isMoneyReward());
    // Page changes stay blocked while a reward waits and are allowed again once the coins have
    // been paid.
    EXPECT_FALSE(shop->selectTabAllow());
    ASSERT_TRUE(Press("PopupShop/okButton"));
    EXPECT_FALSE(Press("PopupShop/okButton")) << "a second tap finds the claim gone";
    RunSeconds(2);
    EXPECT_EQ(user().money, 250);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->user.money, 250);
    EXPECT_TRUE(shop->selectTabAllow());
}

TEST_F(PopupShopTest, ARewardLeftOnThePanelIsGivenWhenTheShopCloses) {
    struct Case {
        const char* name;
        bool money;
    };
    for (const Case test : {Case{"money", true}, Case{"item", false}}) {
        SCOPED_TRACE(test.name);
        // Each round starts again from 250 and one locked item. The money case ends at 250 + 250 =
        // 500, while the item case spends the 250 on skin 2.
        user().money = 250;
        OwnAllBut(0, {2});
        PopupShop* shop = Open();
        if (test.money) {
            ASSERT_TRUE(Press("PopupShop/Tab1"));
            ASSERT_TRUE(Press("PopupShop/unlockAdsButton"));
        } else {
            ASSERT_TRUE(Press("PopupShop/unlockButton"));
            RunUntilReward(*shop);
        }
        ASSERT_TRUE(shop->reward->claimable());
        ASSERT_TRUE(Press("PopupShop/Close"));
        RunSeconds(1);
        std::optional<GameData> stored = Stored();
        ASSERT_TRUE(stored);
        if (test.money) {
            EXPECT_EQ(user().money, 500);
            EXPECT_EQ(stored->user.money, 500);
        } else {
            EXPECT_EQ(user().currentSkin1, Skin::Skin2);
            EXPECT_EQ(stored->user.currentSkin1, Skin::Skin2);
            EXPECT_EQ(stored->user.skinStatus1[2], 1);
        }
        // Takes Skin2 off again, so a case that ran afterwards could not pass on a leftover from
        // this one.
        user().currentSkin1 = Skin::Default;
    }
}

TEST_F(PopupShopTest, ClosingWhileTheCoinsFlyKeepsEveryCoinInTheStore) {
    PopupShop* shop = Open();
    ASSERT_TRUE(Press("PopupShop/Tab1"));
    ASSERT_TRUE(Press("PopupShop/unlockAdsButton"));
    ASSERT_TRUE(Press("PopupShop/okButton"));
    // One step starts the coins before the shop is closed over them; the full 250 must still
    // arrive, both in memory and in the save.
    Step();
    ASSERT_TRUE(Press("PopupShop/Close"));
    RunSeconds(3);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(user().money, 250);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->user.money, 250);
}

TEST_F(PopupShopTest, ClosingGivesTheTimeScaleBackAndAnnouncesItself) {
    int opened = 0;
    int closed = 0;
    int interTries = 0;
    // Handlers are added before Open, because the opening event is raised while the shop is being
    // shown.
    hub->OnOpenShop.Add(this, 2, [&opened] { ++opened; });
    hub->OnCloseShop.Add(this, 2, [&closed] { ++closed; });
    hub->OnTryShowInterAds.Add(this, 2, [&interTries] { ++interTries; });
    PopupShop* shop = Open();
    EXPECT_EQ(opened, 1);
    engine::Time::SetTimeScale(0.5f);
    shop->Close();
    // No step follows Close, so the events, the time scale and the cleared instance must all be
    // settled before Close returns.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(interTries, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PopupShop::Instance(), nullptr);
}

}  // namespace
}  // namespace game::testing
