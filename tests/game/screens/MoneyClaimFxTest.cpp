/*
 * Checks how a money claim is split over coins and when each share reaches the balance. The split
 * is tested alone as a pure function. The fixture then builds the effect by hand and records the
 * balance at every money change and at every finish, so the tests can compare both amounts and
 * order while time is stepped, including claims cut short or paid early.
 */
#include "game/ui/MoneyClaimFx.h"

#include <gtest/gtest.h>

#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

TEST(MoneyClaimFxPartsTest, PartsAddUpWithTheRemainderOnTheLastCoin) {
    struct Case {
        int value;
        int loops;
        std::vector<int> parts;
    };
    // Each coin carries the value divided by the count, rounded down, and the last adds the
    // remainder: 157 over 10 gives nine times 15, or 135, and then 22. A count of 0 yields one
    // part with the whole value, so nothing is divided by zero.
    const Case cases[] = {
        {157, 10, {15, 15, 15, 15, 15, 15, 15, 15, 15, 22}},
        {100, 4, {25, 25, 25, 25}},
        {5, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {40, 0, {40}},
        {0, 3, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        EXPECT_EQ(MoneyClaimFx::SplitParts(test.value, test.loops), test.parts);
    }
}

class MoneyClaimFxTest : public LevelEndTest {
protected:
    MoneyClaimFxTest() {
        engine::GameObject* holder = world->CreateGameObject("Effect");
        fx = holder->AddComponent<MoneyClaimFx>();
        fx->spawnTrans = Point("spawn", {0, 0, 0});
        fx->minRdTrans = Point("min", {-50, -20, 0});
        fx->maxRdTrans = Point("max", {50, 20, 0});
        fx->moneyIcon = Point("icon", {400, 900, 0});
        fx->moneyIconTemplate = [this](engine::Transform* parent) {
            return world->CreateGameObject("Coin", parent);
        };
        // Stores the balance rather than a plain count, which shows that the last payment was made
        // before the finish was announced.
        fx->OnFinish.Add(this, 0, [this] { finishedAt.push_back(user().money); });
        hub->OnMoneyChange.Add(this, 0, [this](bool) { balances.push_back(user().money); });
    }
    engine::Transform* Point(const char* name, engine::Vec3 position) {
        engine::Transform& point = world->CreateGameObject(name)->transform();
        point.SetPosition(position);
        return &point;
    }
    // Coins are created as children of the effect, so its child count is the number still in
    // flight.
    int Coins() const { return static_cast<int>(fx->transform().children().size()); }

    MoneyClaimFx* fx = nullptr;
    std::vector<int> balances;
    std::vector<int> finishedAt;
};

TEST_F(MoneyClaimFxTest, TheMoneyArrivesCoinByCoinAndTheFinishComesWithTheLast) {
    fx->ClaimMoney(157, nullptr, 10, 0.05f);
    // Ten coins 0.05 s apart are all out by now, and the first is still on its way.
    RunSeconds(0.5);
    EXPECT_TRUE(balances.empty()) << "no coin has landed yet";
    EXPECT_EQ(Coins(), 10);
    RunSeconds(1.2);
    std::vector<int> expected;
    for (int paid = 15; paid <= 135; paid += 15)
        expected.push_back(paid);
    expected.push_back(157);
    EXPECT_EQ(balances, expected);
    EXPECT_EQ(finishedAt, std::vector<int>{157});
    RunSeconds(0.2);
    EXPECT_EQ(Coins(), 0) << "landed coins go";
}

TEST_F(MoneyClaimFxTest, AGivenSpawnMovesTheCoinsPath) {
    engine::Transform* spawn = Point("elsewhere", {300, 100, 0});
    fx->ClaimMoney(10, spawn, 1, 0.05f);
    ASSERT_EQ(Coins(), 1);
    engine::Transform& coin = *fx->transform().children().front();
    // Read before any frame: a new coin starts exactly at the spawn, scaled to nothing.
    EXPECT_FLOAT_EQ(coin.position().x, 300);
    EXPECT_FLOAT_EQ(coin.position().y, 100);
    EXPECT_FLOAT_EQ(coin.localScale().x, 0);
    RunSeconds(0.55);
    // Scattered inside the box, moved along with the spawn.
    EXPECT_GE(coin.position().x, 250);
    EXPECT_LE(coin.position().x, 350);
    EXPECT_GE(coin.position().y, 80);
    EXPECT_LE(coin.position().y, 120);
    RunSeconds(0.4);
    EXPECT_EQ(user().money, 10);
}

TEST_F(MoneyClaimFxTest, SwitchedOffMidClaimTheCoinsNotYetOutArePaidAtOnce) {
    fx->ClaimMoney(100, nullptr, 10, 0.5f);
    RunSeconds(0.6);  // two coins out
    fx->gameObject().SetActive(false);
    // Eight coins of 10 were not yet out and are paid now. The two in the air pay their 20 later,
    // bringing the balance to 100, and no finish is announced.
    EXPECT_EQ(user().money, 80);
    RunSeconds(2);
    EXPECT_EQ(user().money, 100);
    EXPECT_TRUE(finishedAt.empty());
}

TEST_F(MoneyClaimFxTest, PaidOutstandingTheWholeClaimArrivesAtOnceAndTheCoinsInTheAirPayNothingMore) {
    fx->ClaimMoney(100, nullptr, 10, 0.5f);
    RunSeconds(0.6);  // two coins in the air, eight still to come
    fx->PayOutstanding();
    // Unlike switching off, this also pays for the two coins in the air and announces the finish,
    // so their landing must add nothing.
    EXPECT_EQ(user().money, 100);
    EXPECT_EQ(finishedAt, std::vector<int>{100});
    RunSeconds(2);
    EXPECT_EQ(user().money, 100);
    EXPECT_EQ(finishedAt.size(), 1u);
    fx->PayOutstanding();
    EXPECT_EQ(finishedAt.size(), 1u) << "nothing was running any more";
}

}  // namespace
}  // namespace game::testing
