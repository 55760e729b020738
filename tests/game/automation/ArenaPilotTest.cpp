#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/arena/Player.h"
#include "game/automation/ArenaPilot.h"
#include "game/automation/AutoPlayer.h"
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
        while (!controller->isLevelPass && world->time().time - start < limit) {
            Player* player = Player::Instance.Get();
            if (!player)
                break;
            input.OnStick(AutoPlayer::kStickId, pilot.Steer(*world, *controller, *player));
            world->StepFrame(kFrame);
        }
        input.OnStick(AutoPlayer::kStickId, {0, 0});
        if (!controller->isLevelPass)
            return Outcome::Undecided;
        Player* player = Player::Instance.Get();
        return player && player->isDancing() ? Outcome::Won : Outcome::Lost;
    }
    int Kills() const { return Player::Instance ? Player::Instance->killCount : 0; }

    ArenaPilot pilot;
};

TEST_F(ArenaPilotTest, OrdinaryLevelsOfEveryMapSurviveTheStickerRoundsAndKnockBotsOff) {
    // Five rounds of 8.5 s on each kind of map: square and hexagonal, 3 x 3
    // and 4 x 4. Bots also fall by themselves, so the knock-outs are counted
    // over all four levels.
    int kills = 0;
    for (int level : {1, 2, 4, 6}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        EXPECT_NE(Play(level, LEVEL_TYPE::DEFAULT, 45), Outcome::Lost);
        kills += Kills();
    }
    EXPECT_GE(kills, 4);
}

TEST_F(ArenaPilotTest, TheBombRainMissesThePlayerWhilePlatformsRemain) {
    // A bomb every 2 s on one of the bonus map's 25 platforms: after 40 s
    // most of the map is gone and the player still stands.
    EXPECT_NE(Play(3, LEVEL_TYPE::BONUS_BOMB, 40), Outcome::Lost);
}

TEST_F(ArenaPilotTest, TheGrabPackSquashesTheBotsItIsSteeredAt) {
    Play(3, LEVEL_TYPE::BONUS, 30);
    EXPECT_GE(Kills(), 5);
}

}  // namespace
}  // namespace game
