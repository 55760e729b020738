/*
 * Checks that the on-screen money counter rolls to a new balance, and that neither a refused
 * purchase nor a spell of being inactive leaves it on an old figure. The fixture sets the balance
 * to 1234 before it builds the counter, so every test starts from the text "1,234".
 */
#include "game/ui/MoneyTween.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

class MoneyTweenTest : public LevelEndTest {
protected:
    MoneyTweenTest() {
        user().money = 1234;
        counter = MoneyTween::Build(world->CreateGameObject("Holder")->transform()).counter;
    }
    const std::string& Shown() const { return counter->moneyText->text; }

    MoneyTween* counter = nullptr;
};

TEST_F(MoneyTweenTest, RollsToTheNewBalanceInAFifthOfASecond) {
    EXPECT_EQ(Shown(), "1,234");
    gameManager->AddMoney(1000);
    RunSeconds(0.1);
    EXPECT_GT(counter->currentMoney(), 1234);
    EXPECT_LT(counter->currentMoney(), 2234);
    RunSeconds(0.15);
    EXPECT_EQ(Shown(), "2,234");
}

TEST_F(MoneyTweenTest, ARefusedPurchaseLetsARollUnderWayFinish) {
    gameManager->AddMoney(1000);
    RunSeconds(0.05);
    EXPECT_FALSE(gameManager->SpendMoney(1'000'000));
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), "2,234");
}

TEST_F(MoneyTweenTest, AnInactiveCounterCatchesUpWhenShownAgain) {
    counter->gameObject().SetActive(false);
    gameManager->AddMoney(66);
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), "1,234");
    // No frame runs between this and the check, so the activation itself must bring the text up to
    // 1234 + 66 = 1300.
    counter->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), "1,300");
}

}  // namespace
}  // namespace game::testing
