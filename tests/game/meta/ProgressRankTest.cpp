/*
 * Checks the bar that places a lifetime kill count between two rank titles. Init picks the current
 * and the next title from the configured list, writes their names and requirements, and fills the
 * bar by the share of the stretch between them already covered. UpdateProgress afterwards moves
 * only the fill, so it is called on a bar that Init has already set up.
 */
#include "game/meta/ProgressRank.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace game::testing {
namespace {

class ProgressRankTest : public MetaTest {
protected:
    ProgressRankTest() {
        engine::GameObject* object = world->CreateGameObject("progressRank");
        // The bar has to exist before the parts, because Part places each new object under the
        // bar's transform.
        bar = object->AddComponent<ProgressRank>();
        bar->fill = Part<engine::ui::Image>("fill");
        bar->currentRank = Part<engine::ui::Image>("currentRank");
        bar->nextRank = Part<engine::ui::Image>("nextRank");
        bar->currentRankText = Part<engine::ui::Label>("currentRankText");
        bar->nextRankText = Part<engine::ui::Label>("nextRankText");
        bar->currentRankRequire = Part<engine::ui::Label>("currentRankRequire");
        bar->nextRankRequire = Part<engine::ui::Label>("nextRankRequire");
    }
    template <typename T>
    T* Part(const std::string& name) {
        return world->CreateGameObject(name, &bar->transform())->AddComponent<T>();
    }
    // Returns the live list by reference, so assigning to it changes what the next Init reads.
    std::vector<GameConfig::Rank>& Ranks() { return ConfigManager::Instance()->gameCfg.Ranks; }

    ProgressRank* bar = nullptr;
};

TEST_F(ProgressRankTest, TitlesRequirementsAndFillByLifetimeKills) {
    struct Case {
        int kills;
        const char* current;
        const char* currentRequire;
        const char* next;
        const char* nextRequire;
        float fill;
    };
    // The fill is (kills - current) / (next - current): 70 kills give (70 - 40) / (100 - 40) =
    // 0.5. Exactly meeting a requirement already earns the title and starts its stretch at 0, as
    // 1,500 does. The label says "kill" for 0 and "kills" for the larger numbers, and only the
    // fixed texts of the top title leave out the thousands comma.
    const Case cases[] = {
        {0, "Rookie", "0\nkill", "Scrapper", "40\nkills", 0},
        {70, "Scrapper", "40\nkills", "Bronze III", "100\nkills", 0.5f},
        {1500, "Gold II", "1,500\nkills", "Gold I", "2,000\nkills", 0},
        {2999, "Diamond", "2,650\nkills", "Immortal", "3,000\nkills", 349.0f / 350.0f},
        // The top title shows the last stretch, from Gold I to Immortal, full from 3000 on.
        {3000, "Gold I", "2000\nkills", "Immortal", "3000\nkills", 1},
        {52'000, "Gold I", "2000\nkills", "Immortal", "3000\nkills", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kills);
        bar->Init(test.kills);
        EXPECT_EQ(bar->currentRankText->text, test.current);
        EXPECT_EQ(bar->currentRankRequire->text, test.currentRequire);
        EXPECT_EQ(bar->nextRankText->text, test.next);
        EXPECT_EQ(bar->nextRankRequire->text, test.nextRequire);
        EXPECT_FLOAT_EQ(bar->fill->fillAmount(), test.fill);
    }
}

TEST_F(ProgressRankTest, RankListsOutsideTheShippedOneStaySafe) {
    Ranks() = {{"Bronze", 10, "rank_bronze"}, {"Silver", 20, "rank_silver"}};
    // Marker texts tell a label that was left alone from one that was written with an empty text.
    bar->currentRankText->text = "before";
    bar->currentRankRequire->text = "before";
    // Below every requirement the current title is left as it was.
    bar->Init(5);
    EXPECT_EQ(bar->currentRankText->text, "before");
    EXPECT_EQ(bar->currentRankRequire->text, "before");
    EXPECT_EQ(bar->nextRankText->text, "Bronze");
    // Past the last title of a list without "Immortal" nothing is next, and the bar is full.
    bar->Init(25);
    EXPECT_EQ(bar->currentRankText->text, "Silver");
    EXPECT_EQ(bar->nextRankText->text, "");
    EXPECT_EQ(bar->nextRankRequire->text, "");
    EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 1);
}

TEST_F(ProgressRankTest, UpdateProgressMovesTheFillAfterItsDelayAndKeepsTheTitles) {
    bar->Init(70);
    // The target is (85 - 40) / (100 - 40) = 0.75. The move waits 0.3 s and then takes 1 s, so the
    // fill is still 0.5 at 0.25 s and has arrived by 1.45 s.
    bar->UpdateProgress(85, 1, 0.3f);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 0.5f);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount(), 0.75f);
    EXPECT_EQ(bar->currentRankText->text, "Scrapper");
}

}  // namespace
}  // namespace game::testing
