/*
 * Drops the player from several heights and records how far the drawn height scale dips and
 * springs back. Every drop gets a new world with the same seed, so two drops differ only in height
 * and in the reduce-motion setting. Equal resting places with and without the effect then show
 * that it stays out of the physics.
 */
#include <algorithm>

#include "engine/render/DrawDeform.h"
#include "game/arena/LandingSquash.h"
#include "game/arena/Player.h"
#include "tests/game/arena/ArenaWorldFixture.h"

namespace game::testing {
namespace {

class LandingSquashTest : public ArenaWorldTest {
protected:
    struct Landing {
        float lowest = 1;  // height scale drawn
        float highest = 1;
        engine::Vec3 playerAt{0};
    };

    // Lets the player drop from `height` over the first platform and watches two seconds.
    Landing Drop(float height, bool reduceMotion) {
        DropWorld();
        MakeWorld(7);
        manager->data.setting.reduceMotion = reduceMotion;
        Start(1);
        Player* player = Player::Instance.Get();
        auto* squash = player->GetComponent<LandingSquash>();
        auto* deform = player->GetComponent<engine::DrawDeform>();
        EXPECT_TRUE(squash && deform);
        Landing landing;
        if (!squash || !deform)
            return landing;
        // The player settles first, so that coming to rest after the start is not mixed up with
        // the drop being measured.
        Run(0.5);
        player->transform().SetPosition(engine::Vec3(0, height, 0));
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            landing.lowest = std::min(landing.lowest, squash->stretch());
            landing.highest = std::max(landing.highest, squash->stretch());
            // The scale handed to the drawing must follow the squash in every frame, not only at
            // its deepest.
            EXPECT_EQ(deform->scale.y, squash->stretch());
        }
        EXPECT_EQ(squash->stretch(), 1.0f) << "the shape is back";
        landing.playerAt = player->transform().position();
        return landing;
    }
};

TEST_F(LandingSquashTest, ALandingSquashesThePictureByItsSpeedAndNothingElse) {
    struct Case {
        const char* name;
        float height;
        float deepest;  // least height scale expected at most
        // Lower bound for the same value. With both bounds at 1, as for the step down, no squash
        // is allowed. The long fall must end between 0.01 below and 0.05 above `full`.
        float shallowest;
    };
    const float full = 1 - LandingSquash::kDeepest;
    for (const Case& test : {Case{"a step down", 0.25f, 1, 1}, Case{"a hop's fall", 1.2f, 0.99f, full},
                             Case{"a long fall", 8, full + 0.05f, full - 0.01f}}) {
        SCOPED_TRACE(test.name);
        const Landing landing = Drop(test.height, false);
        EXPECT_LE(landing.lowest, test.deepest);
        EXPECT_GE(landing.lowest, test.shallowest);
        if (landing.lowest < 1) {
            EXPECT_GT(landing.highest, 1.0f) << "it springs back past its shape";
        }
    }
    // The same drop is played twice, with only reduce motion changed, so the resting places can be
    // compared exactly.
    const Landing squashed = Drop(3, false);
    const Landing calm = Drop(3, true);
    EXPECT_LT(squashed.lowest, 1.0f);
    EXPECT_EQ(calm.lowest, 1.0f) << "reduce motion";
    EXPECT_EQ(calm.highest, 1.0f);
    EXPECT_EQ(squashed.playerAt, calm.playerAt) << "the bodies never feel it";
}

}  // namespace
}  // namespace game::testing
