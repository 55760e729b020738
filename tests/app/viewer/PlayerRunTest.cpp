#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/PlayerRun.h"
#include "tests/app/viewer/ReplayViewerSupport.h"

namespace app {
namespace {

// The built-in player wins two levels; the script presses KILL CAM on the
// first victory screen, before the built-in player claims.
constexpr const char* kPressKillCam = R"([
  {"waitFor": {"panel": "VictoryScreen"}, "timeout": 120},
  {"wait": 1},
  {"press": "VictoryScreen/killCamButton"}
])";

class PlayerRunTest : public ReplayViewerTest, public ::testing::WithParamInterface<int> {
protected:
    AppOptions Options(const std::filesystem::path& folder) {
        const std::filesystem::path script = folder.parent_path() / "kill-cam.json";
        std::ofstream(script) << kPressKillCam;
        return Parse({"--headless", "--seed", std::to_string(GetParam()), "--data-dir", folder.string(),
                      "--autoplay", "--script", script.string(), "--until", "wins:2"});
    }
};

// A kill cam leaves the run as it was: the same press without one (a plain
// session answers nobody) gives the same save and the same event log.
TEST_P(PlayerRunTest, AKillCamLeavesTheSaveAndTheEventLogAsWithoutOne) {
    {
        GameSession plain(Options(Recorded()));
        ASSERT_FALSE(plain.Start());
        while (plain.Frame()) {
        }
        ASSERT_EQ(plain.Finish(), 0);
    }
    engine::ProcessState::ResetAll();
    {
        PlayerRun run(Options(Watched()));
        ASSERT_FALSE(run.Start());
        while (run.Frame()) {
        }
        EXPECT_EQ(run.killCamsWatched(), 1);
        ASSERT_EQ(run.Finish(), 0);
    }
    for (const char* file : {"prefs.json", "notifications.json", "events.jsonl"}) {
        SCOPED_TRACE(file);
        const std::string without = ReadAll(Recorded() / file);
        ASSERT_FALSE(without.empty());
        EXPECT_TRUE(without == ReadAll(Watched() / file)) << "differs after a kill cam";
    }
    EXPECT_FALSE(std::filesystem::exists(Watched() / GameSession::kKillCamFolder));
    EXPECT_FALSE(std::filesystem::exists(Watched() / "events.1.jsonl")) << "a second log";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerRunTest, ::testing::Values(3, 7));

}  // namespace
}  // namespace app
