/*
 * Drives one replay viewer through pausing, speed changes, seeks, a kill cam and the end of the
 * run, checking the frame counter after each step. It then compares the event log the viewer wrote
 * with the recorded one. The frame numbers build on each other, so a step added or removed shifts
 * the expected values up to the next seek.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ReplayViewer.h"
#include "engine/render/Camera.h"
#include "game/arena/CameraJuice.h"
#include "tests/app/viewer/ReplayViewerSupport.h"

namespace app {
namespace {

TEST_F(ReplayViewerTest, PausesSpeedsSeeksAndTheKillCamLeaveTheRecordedEventLog) {
    ASSERT_NO_FATAL_FAILURE(Record());
    ReplayViewer viewer(Watching(), nullptr);
    ASSERT_FALSE(viewer.Start());
    const ReplayTimeline& timeline = viewer.timeline();
    ASSERT_GE(timeline.levelStarts.size(), 2u);
    ASSERT_EQ(timeline.lastKnockOuts.size(), timeline.levelStarts.size());
    for (std::size_t level = 0; level < timeline.levelStarts.size(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(timeline.lastKnockOuts[level], timeline.levelStarts[level]);
        // The last level has no next start to compare with; the check against the frame total
        // below bounds it instead.
        if (level + 1 < timeline.levelStarts.size()) {
            EXPECT_LT(timeline.lastKnockOuts[level], timeline.levelStarts[level + 1]);
        }
    }
    EXPECT_GT(timeline.frames, timeline.lastKnockOuts.back());
    EXPECT_EQ(viewer.frame(), 0);

    // A failed assertion in here returns from the lambda alone, so the test carries on with the
    // next check.
    auto frames = [&viewer](int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(viewer.Frame());
    };
    frames(90);
    EXPECT_EQ(viewer.frame(), 90);
    viewer.SetPaused(true);
    frames(30);
    EXPECT_EQ(viewer.frame(), 90) << "paused";
    viewer.SetPaused(false);
    viewer.SetSpeedIndex(4);
    frames(100);
    // Index 4 moves four recorded frames per call: 90 + 100 * 4 = 490.
    EXPECT_EQ(viewer.frame(), 490) << "4x";
    viewer.SetSpeedIndex(0);
    frames(40);
    // Index 0 moves one recorded frame in four calls: 490 + 40 / 4 = 500.
    EXPECT_EQ(viewer.frame(), 500) << "0.25x";
    ASSERT_TRUE(viewer.SeekTo(200));
    EXPECT_EQ(viewer.frame(), 200) << "back";
    ASSERT_TRUE(viewer.SeekTo(timeline.levelStarts[1] + 300));
    EXPECT_EQ(viewer.frame(), timeline.levelStarts[1] + 300) << "forwards";

    // From the second level the kill cam shows its knock-out, then carries on at the speed it had.
    viewer.SetSpeedIndex(3);
    // Levels count from 0, so 1 is the second level, which the seek above landed in.
    ASSERT_EQ(viewer.KillCamLevel(), 1);
    ASSERT_TRUE(viewer.WatchKillCam());
    const std::int64_t knockOut = timeline.lastKnockOuts[1];
    EXPECT_EQ(viewer.frame(), knockOut - ReplayViewer::kKillCamLeadFrames);
    EXPECT_FLOAT_EQ(viewer.speed(), ReplayViewer::kKillCamSpeed);
    // Keeps the largest offset seen during the kill cam, since the camera may have moved back by
    // the time it ends.
    float closest = 0;
    while (viewer.inKillCam()) {
        ASSERT_TRUE(viewer.Frame());
        if (game::CameraJuice* juice = game::CameraJuice::Instance.Get(); juice && juice->camera)
            closest = std::max(closest, juice->camera->drawOffset.z);
    }
    EXPECT_GT(closest, 0.5f) << "the camera closed in";
    EXPECT_EQ(viewer.frame(), knockOut + ReplayViewer::kKillCamTailFrames);
    // Speed index 3 is 2x, set before the kill cam, and it must come back after the slow motion.
    EXPECT_FLOAT_EQ(viewer.speed(), 2);

    // Past the end it stays at the end.
    ASSERT_TRUE(viewer.SeekTo(timeline.frames + 1000));
    EXPECT_TRUE(viewer.ended());
    EXPECT_EQ(viewer.frame(), timeline.frames);
    // Frame still returns true at the end of the run; it just no longer advances the counter.
    frames(3);
    EXPECT_EQ(viewer.frame(), timeline.frames);
    EXPECT_EQ(viewer.Finish(), 0);

    const std::string recorded = ReadAll(Recorded() / "events.jsonl");
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(recorded == ReadAll(Watched() / "events.jsonl")) << "the watched run's event log differs";
}

}  // namespace
}  // namespace app
