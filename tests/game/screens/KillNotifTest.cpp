/*
 * Checks the knock-out notice on the play screen: which picture a kill count selects, and how the
 * notice fades and slides over time. The fixture opens a play screen and takes the notice from it,
 * then the tests call SetKillNotif and step the clock. Times add up within a test, since
 * RunSeconds continues from where the previous call ended.
 */
#include "game/screens/KillNotif.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/screens/PlayScreen.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

class KillNotifTest : public LevelFlowTest {
protected:
    KillNotifTest() {
        loading->currentScene = SceneIndex::Gameplay;
        PlayScreen::Show(LEVEL_TYPE::DEFAULT);
        Step();
        // Read after the play screen has opened and a frame has run. A constructor cannot use
        // ASSERT, so the tests check for null themselves.
        notice = KillNotif::Instance.Get();
    }

    // The 1-based number of the picture shown, 0 for none, -1 for more than one.
    int ShownPicture() const {
        int shown = 0;
        for (std::size_t index = 0; index < notice->killImages.size(); ++index) {
            if (!notice->killImages[index]->activeSelf())
                continue;
            // Once a second picture is found the result stays at -1, because -1 also counts as
            // non-zero for a third.
            shown = shown ? -1 : static_cast<int>(index) + 1;
        }
        return shown;
    }
    float Alpha() const { return notice->GetComponent<engine::ui::CanvasGroup>()->alpha; }

    KillNotif* notice = nullptr;
};

TEST_F(KillNotifTest, EachCountShowsItsPictureAndTheLastStandsForHigherCounts) {
    ASSERT_NE(notice, nullptr);
    const int pictures = static_cast<int>(notice->killImages.size());
    // With fewer pictures the cases for 1, 2 and the last one would run into each other.
    ASSERT_GE(pictures, 4);
    for (auto [kills, shown] : {std::pair{1, 1},
                                {2, 2},
                                {pictures, pictures},
                                {pictures + 1, pictures},
                                {pictures + 7, pictures},
                                {0, 0},
                                {-3, 0}}) {
        SCOPED_TRACE(kills);
        notice->SetKillNotif(kills);
        EXPECT_EQ(ShownPicture(), shown);
    }
}

TEST_F(KillNotifTest, TheNoticeFadesInSlidesAndFadesOut) {
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Alpha(), 0) << "hidden until the first knock-out";
    notice->SetKillNotif(1);
    const engine::Vec3 start = notice->startTrans->position();
    const engine::Vec3 end = notice->endTrans->position();
    EXPECT_EQ(notice->graphicTrans->position(), start);
    // Halfway through the 0.3 s fade in, so the alpha must lie strictly between its ends.
    RunSeconds(0.15);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 1.0f);
    RunSeconds(0.2);
    EXPECT_GT(Alpha(), 0.9f) << "fully in after 0.3 s; the fade out starts slowly";
    // 1.15 s after the knock-out: the slide has reached its end while the notice has not yet
    // finished fading.
    RunSeconds(0.8);
    EXPECT_NEAR(notice->graphicTrans->position().x, end.x, 1.0f);
    RunSeconds(0.6);
    EXPECT_EQ(Alpha(), 0) << "gone 1.5 s after the knock-out";
}

TEST_F(KillNotifTest, ANewKnockOutRestartsTheNotice) {
    ASSERT_NE(notice, nullptr);
    notice->SetKillNotif(1);
    RunSeconds(0.6);
    notice->SetKillNotif(2);
    // No frame has run since the second call, so SetKillNotif itself must put the alpha and the
    // position back.
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(notice->graphicTrans->position(), notice->startTrans->position());
    EXPECT_EQ(ShownPicture(), 2);
    // 0.95 s after the first knock-out but 0.35 s after the second. An old fade still running
    // would pull the alpha down here.
    RunSeconds(0.35);
    EXPECT_GT(Alpha(), 0.9f) << "the old fade out no longer runs";
}

}  // namespace
}  // namespace game::testing
