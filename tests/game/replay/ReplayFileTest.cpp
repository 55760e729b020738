/*
 * Checks that a replay survives being written as text and parsed again, that a text with few
 * fields loads with the rest at their defaults, and that a recording made frame by frame comes out
 * compact. WindowRecording supplies the filled-in value for the round trip, which is compared
 * field by field. The last test goes the other way, from BeginFrame and Add calls to the
 * ReplayFile they build up.
 */
#include "game/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <string>

#include "game/replay/RunRecording.h"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;

// A window's recording with one event of every kind, each field set.
ReplayFile WindowRecording() {
    ReplayFile replay;
    // The largest 64-bit unsigned value. A double cannot hold it exactly, so a seed that passed
    // through a floating-point number would come back changed.
    replay.seed = 18446744073709551615ull;
    replay.window = true;
    replay.debugKeys = true;
    replay.display = ReplayFile::Display{540, 960, false};
    replay.calendarStart = 1799999999;
    replay.utcOffsetSeconds = -5 * 3600;
    // A run is a count followed by a frame length: 3 frames of 1, then 1 of 20, then 2 of 2. The
    // counts add up to the 6 that FrameCount must return.
    replay.frames = {{3, 1}, {1, 20}, {2, 2}};
    // The first number is the frame an event belongs to, 0 to 5 for the six frames. The id 1 << 40
    // does not fit 32 bits, 0.1f has no exact binary form, and the quotes and the non-ASCII letter
    // must survive the text format.
    replay.input = {
        {0, {.kind = Kind::Screen, .value = {540, 960}}},
        {0, {.kind = Kind::PointerDown, .id = -1, .value = {10.25f, 0.1f}}},
        {1, {.kind = Kind::PointerMove, .id = 1ll << 40, .value = {-3, 1e6f}}},
        {1, {.kind = Kind::PointerUp, .id = -1, .value = {11, 12}}},
        {2, {.kind = Kind::KeyDown, .text = "escape"}},
        {2, {.kind = Kind::KeyUp, .text = "escape"}},
        {3, {.kind = Kind::Stick, .id = 7, .value = {0.5f, -1}}},
        {3, {.kind = Kind::ControllerRemoved, .id = 7}},
        {4, {.kind = Kind::Focus, .on = false}},
        {4, {.kind = Kind::Pause, .on = true}},
        {5, {.kind = Kind::Text, .text = "Zoë \"ok\""}},
        {5, {.kind = Kind::Wheel, .value = {0, -1}}},
        {5, {.kind = Kind::Quit}},
    };
    replay.calendarJumps = {{3, 3600}, {5, 1}};
    return replay;
}

TEST(ReplayFileTest, AWindowsRecordingReadsBackAsItself) {
    const ReplayFile replay = WindowRecording();
    std::string error;
    const auto read = ReplayFile::Parse(replay.Write(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, replay.seed);
    EXPECT_TRUE(read->window);
    EXPECT_TRUE(read->debugKeys);
    EXPECT_EQ(read->display, replay.display);
    EXPECT_EQ(read->calendarStart, replay.calendarStart);
    EXPECT_EQ(read->utcOffsetSeconds, replay.utcOffsetSeconds);
    EXPECT_EQ(read->frames, replay.frames);
    EXPECT_EQ(read->input, replay.input);
    EXPECT_EQ(read->calendarJumps, replay.calendarJumps);
    EXPECT_EQ(read->FrameCount(), 6);
}

TEST(ReplayFileTest, AFileFromBeforeWindowRecordingsIsAHeadlessRun) {
    std::string error;
    const auto read = ReplayFile::Parse(R"({"knockaboutReplay": 1, "seed": "7", "autoplay": true})", error);
    ASSERT_TRUE(read) << error;
    EXPECT_FALSE(read->window);
    EXPECT_FALSE(read->display);
    EXPECT_FALSE(read->calendarStart);
    EXPECT_TRUE(read->frames.empty());
    EXPECT_TRUE(read->input.empty());
}

// The recording so far plays the frames begun, each with the input and the calendar jump that came before it.
TEST(ReplayFileTest, ARecordingKeepsEqualFramesAsOneRunAndInputByFrame) {
    ReplayFile start;
    start.seed = 9;
    RunRecording recording(start);
    const int lengths[] = {1, 1, 1, 2, 2, 1};
    for (int frame = 0; frame < 6; ++frame) {
        // Frame 3 alone passes a jump. A jump of 0 leaves no entry, so calendarJumps ends up with
        // the single pair {3, 7200}.
        recording.BeginFrame(lengths[frame], frame == 3 ? 7200 : 0);
        if (frame == 0 || frame == 4)
            recording.Add({.kind = Kind::KeyDown, .text = "up"});
    }
    const ReplayFile& soFar = recording.SoFar();
    EXPECT_EQ(soFar.seed, 9u);
    // Only neighbouring equal lengths merge: 1, 1, 1, 2, 2, 1 gives three runs, and the last 1
    // does not join the first three, or the frame order would be lost.
    EXPECT_EQ(soFar.frames, (std::vector<ReplayFile::FrameRun>{{3, 1}, {2, 2}, {1, 1}}));
    ASSERT_EQ(soFar.input.size(), 2u);
    EXPECT_EQ(soFar.input[0].frame, 0);
    EXPECT_EQ(soFar.input[1].frame, 4);
    EXPECT_EQ(soFar.calendarJumps, (std::vector<ReplayFile::CalendarJump>{{3, 7200}}));
    EXPECT_EQ(recording.frames(), 6);
    std::string error;
    EXPECT_TRUE(ReplayFile::Parse(soFar.Write(), error)) << error;
}

}  // namespace
}  // namespace game
