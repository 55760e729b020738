/*
 * Checks the save button for replays on the victory and defeat screens. A save needs a current
 * recording and takes its folder from the attached preferences store, so the first test sets up
 * both and the second leaves the recording out. The notice tells the outcome, and the button rests
 * only after a save that worked.
 */
#include "game/screens/SaveReplayButton.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Label.h"
#include "game/core/GameHost.h"
#include "game/replay/ReplaySaver.h"
#include "game/replay/RunRecording.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/VictoryScreen.h"
#include "game/ui/VLButton.h"
#include "tests/engine/services/ScratchDir.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

class SaveReplayButtonTest : public LevelEndTest {
protected:
    // The recording and the store are locals of the test body, so the global pointers to them are
    // cleared here, which also happens when an assertion ends the test early.
    ~SaveReplayButtonTest() override {
        RunRecording::SetCurrent(nullptr);
        GameHost::AttachPrefs(nullptr);
    }
    std::string Notice(const SaveReplayButton& save) const {
        return save.notice && Shown(save.notice->gameObject()) ? save.notice->text : "";
    }
};

TEST_F(SaveReplayButtonTest, TheVictoryScreenSavesTheRunSoFarIntoTheDataFolderOncePerShowing) {
    const engine::testing::ScratchDir scratch;
    // The preferences file lies in the scratch folder, and the replays are expected right beside
    // it.
    engine::PreferencesStore store((scratch.path() / "prefs.json").string());
    GameHost::AttachPrefs(&store);
    ReplayFile start;
    start.seed = 11;
    RunRecording recording(start);
    recording.BeginFrame(1);
    RunRecording::SetCurrent(&recording);
    user().level = 12;

    VictoryScreen* screen = VictoryScreen::Show(Result(2));
    ASSERT_NE(screen, nullptr);
    SaveReplayButton& save = *screen->saveReplay;
    EXPECT_EQ(Notice(save), "");
    ASSERT_TRUE(Press("VictoryScreen/saveReplayButton"));
    const std::string name = ReplaySaver::FileName(GameHost::DeviceClock().UnixSeconds(), 0, "level-12");
    EXPECT_EQ(Notice(save), "Replay saved: " + name);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / name));
    EXPECT_FALSE(Press("VictoryScreen/saveReplayButton")) << "rests once saved";

    // The next showing may save again, beside the first file.
    GUIManager::Instance()->DismissPanelById(UiPanelType::VictoryScreen);
    // Time for the dismissed screen to go away before it is shown again.
    RunSeconds(1);
    screen = VictoryScreen::Show(Result(2));
    EXPECT_EQ(Notice(*screen->saveReplay), "");
    ASSERT_TRUE(Press("VictoryScreen/saveReplayButton"));
    // The level is still 12, so the second file gets the name part "level-12-2" instead of
    // replacing the first.
    EXPECT_TRUE(std::filesystem::exists(
        scratch.path() / ReplaySaver::FileName(GameHost::DeviceClock().UnixSeconds(), 0, "level-12-2")));
}

TEST_F(SaveReplayButtonTest, TheDefeatScreenSaysWhyNothingWasSaved) {
    // No recording is set in this test, which is the reason the notice gives.
    InScene(SceneIndex::Challenge);
    DefeatScreen* screen = DefeatScreen::Show(Result(0));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press("DefeatScreen/saveReplayButton"));
    EXPECT_EQ(Notice(*screen->saveReplay), "Replay not saved: this run is not being recorded");
    EXPECT_TRUE(Press("DefeatScreen/saveReplayButton")) << "a failed save may be tried again";
}

}  // namespace
}  // namespace game::testing
