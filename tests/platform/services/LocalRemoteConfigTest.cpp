/*
 * Follows config values through their three sources: static for an unknown key, default once set,
 * remote after a fetch from a local server file. Fetches and activations are tasks that finish on
 * the main thread queue, so a test starts one and then runs frames by hand until it is done. The
 * number given to the constructor delays a fetch by frames.
 */
#include "platform/services/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "tests/platform/services/TestClock.h"
#include "tests/engine/services/ScratchDir.h"

namespace platform {
namespace {

class LocalRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so state is reset before and after a test to
        // keep one from affecting the next.
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(true);
    }
    // Writes to the same path each time, so a test can change the server's answer after the config
    // was built.
    std::string WriteServerFile(const std::string& text) {
        const auto path = _dir / "server.json";
        std::ofstream(path) << text;
        return path.string();
    }
    // Drains frames until the task is done; returns the number of frames it took.
    template <typename Task>
    int FramesUntilDone(const Task& task) {
        // The cap of 100 stops a task that never completes from hanging the run; such a task
        // returns 100, and one already done returns 0.
        int frames = 0;
        while (!task.IsDone() && frames < 100) {
            engine::MainThreadQueue::RunPending();
            ++frames;
        }
        return frames;
    }

    testing::ManualDeviceClock _clock;
    engine::testing::ScratchDir _scratch;
    const std::filesystem::path _dir = _scratch.path();
};

TEST_F(LocalRemoteConfigTest, DefaultsAnswerUntilAFetchBringsServerValues) {
    LocalRemoteConfig config(WriteServerFile(R"({"AdsEnabled": false})"), _clock, 3);
    auto defaults = config.SetDefaultsAsync({{"AdsEnabled", true}, {"InterAdsCooldown", 30.0f}});
    FramesUntilDone(defaults);
    EXPECT_EQ(config.GetValue("AdsEnabled").StringValue(), "true");
    EXPECT_EQ(config.GetValue("AdsEnabled").Source(), engine::ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("Unknown").Source(), engine::ValueSource::StaticValue);

    auto fetch = config.FetchAndActivateAsync();
    // The status changes as soon as the fetch is requested, before a frame has run.
    EXPECT_EQ(config.Info().lastFetchStatus, engine::LastFetchStatus::Pending);
    // With a delay of 3, the task is still open after three frames and completes in the fourth.
    EXPECT_EQ(FramesUntilDone(fetch), 4);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(config.GetValue("AdsEnabled").BooleanValue(), false);
    EXPECT_EQ(config.GetValue("AdsEnabled").Source(), engine::ValueSource::RemoteValue);
    // The server file has no such key, so the default survives activation; 30.0f reads back as
    // "30", without decimals.
    EXPECT_EQ(config.GetValue("InterAdsCooldown").StringValue(), "30");
    EXPECT_EQ(config.Info().lastFetchStatus, engine::LastFetchStatus::Success);
    EXPECT_EQ(config.Info().fetchTimeUnix, _clock.now);
}

TEST_F(LocalRemoteConfigTest, WithoutAServerFileAFetchSucceedsAndChangesNothing) {
    LocalRemoteConfig config(std::nullopt, _clock, 3);
    config.SetDefaultsAsync({{"AdsEnabled", true}});
    auto fetch = config.FetchAndActivateAsync();
    FramesUntilDone(fetch);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully());
    // False means that no new values became active; the fetch itself still succeeded.
    EXPECT_FALSE(fetch.Result());
    EXPECT_EQ(config.GetValue("AdsEnabled").Source(), engine::ValueSource::DefaultValue);
    EXPECT_EQ(config.Info().lastFetchStatus, engine::LastFetchStatus::Success);
}

TEST_F(LocalRemoteConfigTest, AnUnreadableServerFileFaultsTheFetchAndKeepsTheActiveValues) {
    const std::string path = WriteServerFile(R"({"AdsEnabled": false})");
    LocalRemoteConfig config(path, _clock, 1);
    auto first = config.FetchAndActivateAsync();
    FramesUntilDone(first);
    ASSERT_TRUE(first.IsCompletedSuccessfully());

    // Cut off in the middle of "true", so it does not parse. The config already exists, which
    // shows that the file is read again for each fetch.
    WriteServerFile("{\"AdsEnabled\": tru");
    auto second = config.FetchAndActivateAsync();
    FramesUntilDone(second);
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_NE(second.Error().find("server.json"), std::string::npos);
    EXPECT_EQ(config.Info().lastFetchStatus, engine::LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, engine::FetchFailureReason::Error);
    // Still the value from the first fetch: a failed one neither clears nor replaces what is
    // active.
    EXPECT_EQ(config.GetValue("AdsEnabled").StringValue(), "false");
}

TEST_F(LocalRemoteConfigTest, AFetchOutlivingTheServiceDoesNothing) {
    engine::ServiceTask<bool> fetch;
    {
        LocalRemoteConfig config(std::nullopt, _clock, 1);
        // The service is destroyed with this fetch still waiting in the queue. The frames run
        // below must not touch the dead object, and the task simply stays open, so the loop uses
        // up its 100 frames.
        fetch = config.FetchAndActivateAsync();
    }
    FramesUntilDone(fetch);
    EXPECT_FALSE(fetch.IsDone());
}

TEST_F(LocalRemoteConfigTest, ActivateCompletesWithNothingLeftToActivate) {
    LocalRemoteConfig config(std::nullopt, _clock, 1);
    auto activate = config.ActivateAsync();
    // Activation takes one frame, and its result is false because no fetch came before it.
    EXPECT_EQ(FramesUntilDone(activate), 1);
    EXPECT_TRUE(activate.IsCompletedSuccessfully());
    EXPECT_FALSE(activate.Result());
}

}  // namespace
}  // namespace platform
