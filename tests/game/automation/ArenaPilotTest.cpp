#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/arena/Player.h"
#include "game/automation/ArenaPilot.h"
#include "game/automation/AutoPlayer.h"
#include "game/automation/GameSnapshot.h"
#include "tests/game/arena/ArenaWorldFixture.h"

namespace game {
namespace {

enum class Outcome { Won, Lost, Undecided };

// The real arena with the shipped levels, played by the pilot through its
// own joystick as the built-in player plays it.
class ArenaPilotTest : public testing::ArenaWorldTest {
protected:
    ArenaPilotTest() { config->Levels = ShippedContent::Get().levels; }

    // Plays the level until it ends or the time is up.
    Outcome Play(int level, LEVEL_TYPE type, double limit) {
        Start(level, type);
        pilot.Reset();
        auto& input = world->System<engine::InputSystem>();
        const double start = world->time().time;
        while (!controller->isLevelPass() && world->time().time - start < limit) {
            Player* player = Player::Instance.Get();
            if (!player)
                break;
            input.OnStick(AutoPlayer::kStickId, pilot.Steer(*world, *controller, *player));
            world->StepFrame(kFrame);
        }
        input.OnStick(AutoPlayer::kStickId, {0, 0});
        if (!controller->isLevelPass())
            return Outcome::Undecided;
        Player* player = Player::Instance.Get();
        return player && player->isDancing() ? Outcome::Won : Outcome::Lost;
    }
    int Kills() const { return Player::Instance ? Player::Instance->killCount : 0; }

    ArenaPilot pilot;
};

TEST_F(ArenaPilotTest, OrdinaryLevelsOfEveryMapAreWon) {
    // Square and hexagonal maps, 3 x 3 and 4 x 4: the player lives through
    // the sticker rounds until no bot is left.
    int won = 0;
    for (int level : {1, 2, 4, 6}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const Outcome outcome = Play(level, LEVEL_TYPE::DEFAULT, 60);
        EXPECT_NE(outcome, Outcome::Lost);
        won += outcome == Outcome::Won;
    }
    EXPECT_GE(won, 3);
}

TEST_F(ArenaPilotTest, TheBombRainMissesThePlayerWhilePlatformsRemain) {
    // A bomb every 2 s on one of the bonus map's 25 platforms: after 40 s
    // most of the map is gone and the player still stands (or has won).
    EXPECT_NE(Play(3, LEVEL_TYPE::BONUS_BOMB, 40), Outcome::Lost);
}

TEST_F(ArenaPilotTest, TheGrabPackSquashesEveryBot) {
    EXPECT_EQ(Play(3, LEVEL_TYPE::BONUS, 30), Outcome::Won);
    EXPECT_GE(Kills(), 10);
}

TEST_F(ArenaPilotTest, OnTheFallingTilesThePlayerMostlyOutlastsTheBots) {
    int won = 0;
    for (int level : {8, 13, 18})
        won += Play(level, LEVEL_TYPE::BONUS_FALL, 60) == Outcome::Won;
    EXPECT_GE(won, 2);
}

TEST_F(ArenaPilotTest, ASnapshotTellsTheMatchInPlay) {
    Start(2, LEVEL_TYPE::BONUS_BOMB);
    Run(0.5);
    const nlohmann::ordered_json state = GameSnapshot::Capture(*world);
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["levelType"], "BONUS_BOMB");
    EXPECT_EQ(state["botsAlive"], 15);
    EXPECT_EQ(state["levelKills"], 0);
    EXPECT_EQ(state["isGameStart"], true);
    EXPECT_EQ(state["isLevelPass"], false);
    ASSERT_EQ(state["playerPosition"].size(), 3u);
    EXPECT_NEAR(state["playerPosition"][1].get<double>(), Player::Instance->transform().position().y, 1e-3);
}

}  // namespace
}  // namespace game
