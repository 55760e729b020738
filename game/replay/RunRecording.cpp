/*
 * Folds each begun frame into run-length entries and stamps events and calendar jumps with
 * zero-based frame indices, so BeginFrame has to come before the Add calls of its frame.
 */
#include "game/replay/RunRecording.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

RunRecording* g_current = nullptr;

}  // namespace

RunRecording::RunRecording(ReplayFile start) : _file(std::move(start)), _frames(_file.FrameCount()) {}

void RunRecording::BeginFrame(int sixtieths, std::int64_t calendarJump) {
    if (calendarJump > 0)
        _file.calendarJumps.push_back({_frames, calendarJump});
    ++_frames;
    std::vector<ReplayFile::FrameRun>& runs = _file.frames;
    // Frames of 1, 1 and 2 sixtieths become the runs {2, 1} and {1, 2}, the count first.
    if (!runs.empty() && runs.back().sixtieths == sixtieths) {
        ++runs.back().count;
        return;
    }
    runs.push_back({1, sixtieths});
}

void RunRecording::Add(const engine::InputEvent& event) {
    _file.input.push_back({std::max<std::int64_t>(_frames - 1, 0), event});
}

const RunRecording* RunRecording::Current() {
    return g_current;
}

void RunRecording::SetCurrent(RunRecording* recording) {
    g_current = recording;
}

}  // namespace game
