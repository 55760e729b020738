#include "game/screens/EnemyRemain.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/flow/LevelFlow.h"
#include "game/screens/PlayScreen.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

// The strip of a falling-tiles level, with a stand-in arena that has
// botsLeft bots when the play screen opens.
class EnemyRemainTest : public LevelFlowTest {
protected:
    EnemyRemainTest() {
        loading->currentScene = SceneIndex::Gameplay;
        LevelFlow::Mode(SceneIndex::Gameplay).botsRemaining = [this] { return botsLeft; };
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

    int botsLeft = 0;
};

TEST_F(EnemyRemainTest, TheStripHoldsTheLevelsBotsAndMarksTheFallenOnTheRight) {
    botsLeft = 5;
    PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::BONUS_FALL);
    ASSERT_NE(screen, nullptr);
    EnemyRemain& strip = *screen->enemyRemain;
    // Headless pictures carry no texture; sizes tell them apart here.
    strip.alive.pixelWidth = 1;
    strip.death.pixelWidth = 2;
    strip.UpdateStatus(5);
    EXPECT_EQ(Strip(strip), "AAAAA");
    // The arena reports each bot that leaves.
    LevelFlow::OnBotsRemaining.Dispatch(3);
    EXPECT_EQ(Strip(strip), "AAADD");
    LevelFlow::OnBotsRemaining.Dispatch(0);
    EXPECT_EQ(Strip(strip), "DDDDD");
}

}  // namespace
}  // namespace game::testing
