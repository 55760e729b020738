#include "game/screens/EnemyRemain.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/screens/PlayScreen.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

class EnemyRemainTest : public LevelFlowTest {
protected:
    EnemyRemainTest() {
        loading->currentScene = SceneIndex::Gameplay;
        arena = world->CreateGameObject("Arena")->AddComponent<GameController>();
    }

    // The bots left in the arena's list; only their number matters to the strip.
    void SetBotsLeft(int count) {
        arena->GetBots().assign(static_cast<std::size_t>(count), engine::Ref<Bot>());
    }

    std::string Strip(const EnemyRemain& strip) const {
        std::string icons;
        for (const auto& icon : strip.enemyIcons) {
            if (!icon->gameObject().activeSelf())
                continue;
            icons += icon->sprite == strip.alive ? 'A' : (icon->sprite == strip.death ? 'D' : '?');
        }
        return icons;
    }

    GameController* arena = nullptr;
};

TEST_F(EnemyRemainTest, TheStripHoldsTheLevelsBotsAndMarksTheFallenOnTheRight) {
    SetBotsLeft(5);
    PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::BONUS_FALL);
    ASSERT_NE(screen, nullptr);
    EnemyRemain& strip = *screen->enemyRemain;
    // Headless pictures carry no texture; sizes tell them apart here.
    strip.alive.pixelWidth = 1;
    strip.death.pixelWidth = 2;
    strip.UpdateStatus();
    EXPECT_EQ(Strip(strip), "AAAAA");
    SetBotsLeft(3);
    strip.UpdateStatus();
    EXPECT_EQ(Strip(strip), "AAADD");
    SetBotsLeft(0);
    strip.UpdateStatus();
    EXPECT_EQ(Strip(strip), "DDDDD");
}

}  // namespace
}  // namespace game::testing
