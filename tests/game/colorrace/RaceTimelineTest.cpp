/*
 * Pins down when things happen in a race, in game seconds: who may move, when a color is called,
 * when the other platforms drop and return, and how a revive starts the sequence over. Each test
 * starts through the fixture, runs the clock to a time counted from the start or the revive, and
 * compares the race, its grid and its bots. Times within a test must ascend, as the clock only
 * runs on.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/colorrace/ColorRaceWorldFixture.h"

namespace game::testing {
namespace {

class RaceTimelineTest : public ColorRaceWorldTest {
protected:
    // A platform counts as up only if it is active, hangs directly under the grid and stands at
    // height -0.3, so one restored by halves is caught.
    bool AllPlatformsUp() const {
        for (const auto& platform : grid().platforms) {
            if (!platform->gameObject().activeInHierarchy() ||
                platform->transform().parent() != &grid().transform() ||
                std::abs(platform->transform().position().y + 0.3f) > 1e-4f) {
                return false;
            }
        }
        return true;
    }
    // True needs at least one bot and every bot allowed. False therefore shows only that some bot
    // is held, or that there are none.
    bool BotsMayMove() const {
        for (const auto& bot : race->bots()) {
            if (!bot->moveAllow)
                return false;
        }
        return !race->bots().empty();
    }
};

TEST_F(RaceTimelineTest, TheRaceRunsItsTimelineInGameSeconds) {
    const double start = StartPinned();
    struct Moment {
        double at;
        bool steers;
        bool botsMove;
        bool called;
        bool down;
    };
    // The samples lie 0.1 s either side of most changes. One full round reads: called at 14, down
    // at 18, back up by 20.1.
    const Moment moments[] = {
        {2.9, false, false, false, false},  // the start count-down
        {3.1, true, false, false, false},   // "GO!": the player steers
        {4.1, true, true, false, false},    // the bots run a second later
        {5.9, true, true, false, false},
        {6.1, true, true, true, false},  // the first color is called at 6
                                         // s
        {9.9, true, true, true, false},
        {10.1, true, true, true, true},  // and drops at 10 s
        {11.9, true, true, true, true},
        {12.1, true, true, false, false},  // back up 2 s later
        {13.9, true, true, false, false},
        {14.1, true, true, true, false},  // then a call every 8 s
        {18.1, true, true, true, true},
        {20.1, true, true, false, false},
        {22.1, true, true, true, false},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.at);
        RunTo(start, moment.at);
        EXPECT_EQ(player()->controlAllow, moment.steers);
        EXPECT_EQ(BotsMayMove(), moment.botsMove);
        EXPECT_EQ(race->announcedColor() != nullptr, moment.called);
        EXPECT_EQ(race->isPlatformFalling, moment.down);
        EXPECT_EQ(grid().anyDropped(), moment.down);
    }
}

TEST_F(RaceTimelineTest, ADropLeavesOnlyTheCalledColorAndTheRestoreBringsEveryPlatformBack) {
    const double start = StartPinned();
    RunTo(start, 10.5);
    const ColorPlatformConfig* called = race->announcedColor();
    ASSERT_NE(called, nullptr);
    int standing = 0;
    for (const auto& platform : grid().platforms) {
        const bool up = platform->gameObject().activeInHierarchy();
        EXPECT_EQ(up, platform->PlatformConfig() == called);
        standing += up ? 1 : 0;
    }
    // Without this the loop would also pass if no platform had the called color and all were gone.
    EXPECT_GT(standing, 0);
    RunTo(start, 12.1);
    EXPECT_TRUE(AllPlatformsUp());
}

TEST_F(RaceTimelineTest, AReviveMidDropLeavesNoPlatformHiddenAndCallsTheFirstColor6SecondsLater) {
    const double start = StartPinned();
    RunTo(start, 10.1);  // the drop has begun and is still sinking
    ASSERT_TRUE(grid().anyDropped());
    // Off the centre line on purpose: the revive must bring x back to 0 and keep z at 20.
    player()->transform().SetPosition({1.5f, 0, 20});
    race->Revive();
    const double revived = Now();
    // Checked before any frame runs, so the revive itself has to restore the grid.
    EXPECT_TRUE(AllPlatformsUp());
    EXPECT_FALSE(race->isPlatformFalling);
    EXPECT_FALSE(BotsMayMove());
    Frames(1);
    const engine::Vec3 at = player()->transform().position();
    EXPECT_NEAR(at.x, 0, 0.05f);
    EXPECT_NEAR(at.z, 20, 0.05f);
    RunTo(revived, 1);
    EXPECT_TRUE(AllPlatformsUp()) << "the drop cut short must not hide the platforms afterwards";
    // The bots' wait starts over too: as after a normal start, they are held for about 4 s.
    RunTo(revived, 3.9);
    EXPECT_FALSE(BotsMayMove());
    RunTo(revived, 5.9);
    EXPECT_EQ(race->announcedColor(), nullptr);
    RunTo(revived, 6.1);
    EXPECT_NE(race->announcedColor(), nullptr);
}

TEST_F(RaceTimelineTest, AboutNineInTenBotsHeadForTheCalledColor) {
    const double start = StartPinned();
    int sent = 0;
    int asked = 0;
    for (int round = 0; round < 6; ++round) {
        // 8.1, 16.1, 24.1 and so on fall midway between a call (6, 14, 22) and its drop (10, 18,
        // 26), when the bots have had about 2 s to choose.
        RunTo(start, 8.1 + 8.0 * round);
        const ColorPlatformConfig* called = race->announcedColor();
        ASSERT_NE(called, nullptr);
        for (const auto& bot : race->bots()) {
            ++asked;
            const engine::Vec3 safe = grid().GetNearestPlatformPos(bot->transform().position(), called);
            sent += glm::distance(bot->destination(), safe) < 1e-3f ? 1 : 0;
        }
    }
    // The bounds are wide because the choice is random: of 60 asked, at least 42 must head for the
    // color and at least one must not.
    EXPECT_GE(sent, asked * 7 / 10);
    EXPECT_LT(sent, asked);
}

}  // namespace
}  // namespace game::testing
