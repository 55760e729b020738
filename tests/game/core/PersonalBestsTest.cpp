/*
 * Feeds a sequence of level results through PersonalBests::Record and checks which of them count
 * as new bests. One UserData carries the records from step to step and passes through the save
 * text before each of them, so every comparison is made against values as a restart would load
 * them. Record both updates that data and returns the news for the victory just reported.
 */
#include "game/core/PersonalBests.h"

#include <gtest/gtest.h>

#include "game/core/GameDataJson.h"

namespace game::testing {
namespace {

// The data as a restart finds it: written to the save text and read back.
UserData AfterRestart(const UserData& user) {
    // Only the user part is carried over; the rest of the save keeps its defaults.
    GameData data;
    data.user = user;
    auto read = GameDataJson::Read(GameDataJson::Write(data), [](std::int64_t) { return 0; });
    EXPECT_EQ(read.status, GameDataJson::Status::Data) << read.problem;
    return read.data.user;
}

TEST(PersonalBestsTest, ARecordIsKeptAcrossARestartAndOnlyABetterFigureBeatsIt) {
    struct Step {
        const char* what;
        LevelFigures figures;
        bool kills, time, lives;
    };
    // Each step is judged against the records left by those before it, so steps cannot be
    // reordered or removed alone. Times compare in whole milliseconds: 61.2502 and 61.25 are both
    // 61250 and so no news. On the course, time and lives are separate records: 95 seconds with 0
    // lost improves only the lives, 80 with 3 lost only the time. Zero seconds means no time was
    // taken, while zero lives lost is a real record that 1 cannot beat.
    const Step steps[] = {
        {"the first arena level sets the record",
         {.mode = SceneIndex::Gameplay, .kills = 6},
         true,
         false,
         false},
        {"as many is no new best", {.mode = SceneIndex::Gameplay, .kills = 6}, false, false, false},
        {"more is", {.mode = SceneIndex::Gameplay, .kills = 9}, true, false, false},
        {"the falling tiles pay a fixed count and are left out",
         {.mode = SceneIndex::Gameplay, .levelType = LEVEL_TYPE::BONUS_FALL, .kills = 20},
         false,
         false,
         false},
        {"the first race", {.mode = SceneIndex::ColorRace, .seconds = 61.25f}, false, true, false},
        {"a slower race", {.mode = SceneIndex::ColorRace, .seconds = 70}, false, false, false},
        {"the same time to the millisecond",
         {.mode = SceneIndex::ColorRace, .seconds = 61.2502f},
         false,
         false,
         false},
        {"a faster race", {.mode = SceneIndex::ColorRace, .seconds = 58.5f}, false, true, false},
        {"the first course",
         {.mode = SceneIndex::Challenge, .seconds = 90, .livesLost = 2},
         false,
         true,
         true},
        {"slower but fewer lives lost",
         {.mode = SceneIndex::Challenge, .seconds = 95, .livesLost = 0},
         false,
         false,
         true},
        {"faster with more lives lost",
         {.mode = SceneIndex::Challenge, .seconds = 80, .livesLost = 3},
         false,
         true,
         false},
        {"no time measured",
         {.mode = SceneIndex::Challenge, .seconds = 0, .livesLost = 1},
         false,
         false,
         false},
    };
    UserData user;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        user = AfterRestart(user);
        const BestNews news = PersonalBests::Record(user, step.figures);
        EXPECT_EQ(news.kills, step.kills);
        EXPECT_EQ(news.time, step.time);
        EXPECT_EQ(news.livesLost, step.lives);
    }
    // One more round trip, so the last step's data is also checked as loaded. The 20 kills of the
    // falling tiles must not have replaced the 9.
    user = AfterRestart(user);
    EXPECT_EQ(user.bestArenaKills, 9);
    EXPECT_FLOAT_EQ(user.bestColorRaceSeconds, 58.5f);
    EXPECT_FLOAT_EQ(user.bestChallengeSeconds, 80);
    EXPECT_EQ(user.fewestChallengeLivesLost, 0);
}

}  // namespace
}  // namespace game::testing
