// Feeds arbitrary bytes to the replay reader. It must refuse with a message
// or give a replay whose every value a run can take (its input within its
// frames, in order), that carries no file but the data folder's own, and
// that reads back as itself once written.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    const auto replay = game::ReplayFile::Parse(text, error);
    if (!replay) {
        Require(!error.empty(), "a refused replay says why");
        return 0;
    }
    Require(std::isfinite(replay->clockOffsetSeconds) && std::fabs(replay->clockOffsetSeconds) <= 1e10,
            "clock offset in range");
    Require(replay->startLevel >= 0 && replay->startLevel <= 1000000, "start level in range");
    for (const auto& run : replay->frames)
        Require(run.count >= 1 && run.sixtieths >= 1 && run.sixtieths <= 20, "frame runs in range");
    Require(replay->FrameCount() <= game::ReplayFile::kMaxFrames, "frame count in range");
    std::int64_t lastFrame = 0;
    for (const auto& input : replay->input) {
        Require(input.frame >= lastFrame && input.frame < replay->FrameCount(),
                "input in frame order, within the frames");
        Require(std::isfinite(input.event.value.x) && std::isfinite(input.event.value.y),
                "finite coordinates");
        lastFrame = input.frame;
    }
    lastFrame = 0;
    for (const auto& jump : replay->calendarJumps) {
        Require(jump.frame >= lastFrame && jump.frame < replay->FrameCount() && jump.seconds >= 1,
                "calendar jumps in frame order, within the frames, forwards");
        lastFrame = jump.frame;
    }
    for (const auto& [name, file] : replay->dataFiles)
        Require(name == "prefs.json" || name == "notifications.json", "only the data folder's own files");
    std::string again;
    const auto reread = game::ReplayFile::Parse(replay->Write(), again);
    Require(reread.has_value(), "a written replay reads back");
    Require(reread->Write() == replay->Write(), "and reads back as itself");
    return 0;
}
