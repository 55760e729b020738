/*
 * Follows one online gift from the panel to the save. The fixture builds a ShopReward under a root
 * named MainScreen, with a coin counter as the target, and OnlineGift::Show hands it the amount
 * and a claim callback. The claim must be saved at the press, before the coins have landed, and
 * must count once.
 */
#include "game/meta/OnlineGift.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/meta/ShopReward.h"
#include "game/ui/UiStyle.h"
#include "tests/game/meta/RewardTestSupport.h"

namespace game::testing {
namespace {

class OnlineGiftTest : public RewardTest {
protected:
    OnlineGiftTest() {
        engine::GameObject* root = world->CreateGameObject("MainScreen");
        root->AddComponent<engine::ui::RectTransform>();
        engine::GameObject* counter = UiStyle::Element(root->transform(), "Coin", {96, 96});
        reward = ShopReward::Build(root->transform(), UiPanelType::MainScreen, &counter->transform());
        Step();
    }
    ShopReward* reward = nullptr;
};

TEST_F(OnlineGiftTest, OneClaimSavedWithItsCoinsInFlight) {
    user().money = 50;
    int claims = 0;
    OnlineGift::Show(*reward, 1000, [&claims] { ++claims; });
    RunSeconds(0.6);
    ASSERT_TRUE(Press("MainScreen/okButton"));
    EXPECT_EQ(claims, 1);
    // 50 + 1000 is already stored here; the coins get their three seconds of flight only
    // afterwards, and must not add to it.
    EXPECT_EQ(SavedUser()["money"], 1050);
    RunSeconds(3);
    // The panel's second signal, when the last coin lands, is not a second claim.
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(user().money, 1050);
    EXPECT_EQ(SavedUser()["money"], 1050);
    EXPECT_FALSE(Press("MainScreen/okButton"));
}

}  // namespace
}  // namespace game::testing
