#include <gtest/gtest.h>

#include <string>

#include "app/Platform.h"
#include "app/ReplayViewer.h"
#include "app/WindowDevice.h"
#include "tests/app/viewer/ReplayViewerSupport.h"

namespace app {
namespace {

// In a window the run draws and sounds, but takes nothing from the window:
// watched there, through speeds and a seek back, it is still the recorded
// run (its log tells also what draws it, as every window run's does).
TEST_F(ReplayViewerTest, WatchedInAWindowTheRunIsTheRecordedOne) {
    ASSERT_NO_FATAL_FAILURE(Record());
    const AppOptions options = Parse({"--replay", ReplayFile().string(), "--data-dir", Watched().string()});
    std::string error;
    auto device = WindowDevice::Open(options, error);
    if (!device)
        GTEST_SKIP() << "no window here: " << error;
    ReplayViewer viewer(options, [&device](engine::World& world, std::string&) {
        return MakeViewerPlatform(world, *device);
    });
    ASSERT_FALSE(viewer.Start());
    viewer.SetSpeedIndex(4);
    for (int frame = 0; frame < 120; ++frame)
        ASSERT_TRUE(viewer.Frame());
    ASSERT_TRUE(viewer.SeekTo(100));
    ASSERT_TRUE(viewer.SeekTo(viewer.timeline().frames - 30));
    while (!viewer.ended())
        ASSERT_TRUE(viewer.Frame());
    EXPECT_EQ(viewer.Finish(), 0);
    std::string watched = ReadAll(Watched() / "events.jsonl");
    const std::size_t drawing = watched.find("\"message\":\"Drawing with ");
    ASSERT_NE(drawing, std::string::npos);
    const std::size_t lineStart = watched.rfind('\n', drawing) + 1;
    watched.erase(lineStart, watched.find('\n', drawing) + 1 - lineStart);
    EXPECT_TRUE(ReadAll(Recorded() / "events.jsonl") == watched) << "the watched run's event log differs";
}

}  // namespace
}  // namespace app
