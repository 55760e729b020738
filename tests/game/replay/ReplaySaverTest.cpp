/*
 * Checks how a replay gets its file name and how it reaches the disk. The name is built from a
 * time, an offset and a level text, and saving then picks a free variant of it in the given
 * folder. The tests that write use a scratch folder and read the result back, while failures are
 * judged by the problem text in SavedReplay.
 */
#include "game/replay/ReplaySaver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/services/ScratchDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string.
std::string TextOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReplaySaverTest : public testing::Test {
protected:
    const engine::testing::ScratchDir scratch;
    // Must stay below scratch: members are initialised in the order they are declared, and this
    // one reads scratch.path().
    const fs::path folder = scratch.path();
};

TEST_F(ReplaySaverTest, TheNameTellsTheLocalDateTimeAndTheLevel) {
    struct Case {
        std::int64_t unixSeconds;
        int utcOffset;
        const char* what;
        const char* name;
    };
    // 1798761599 is 2026-12-31 23:59:59 UTC; adding 19800 seconds (5:30 hours) gives 05:29:59 the
    // next day, and the seconds are dropped. An empty level text also drops its hyphen. A time of
    // -1 must round down to 23:59 of the day before 1970.
    const Case cases[] = {
        {1767225600, 0, "level-12", "replay-2026-01-01-0000-level-12.replay"},
        {1767225600, -3600, "color-race",
         "replay-2025-12-31-2300-color-race.replay"},  // west of UTC, the day before
        {1798761599, 19800, "challenge", "replay-2027-01-01-0529-challenge.replay"},
        {951782400, 0, "", "replay-2000-02-29-0000.replay"},
        {-1, 0, "", "replay-1969-12-31-2359.replay"},  // a clock offset far back
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaySaver::FileName(c.unixSeconds, c.utcOffset, c.what), c.name);
}

TEST_F(ReplaySaverTest, ATakenNameIsNeverWrittenOver) {
    { std::ofstream(folder / "replay-x.replay") << "the player's own file"; }
    ReplayFile replay;
    replay.seed = 4;
    const SavedReplay first = ReplaySaver::Save(replay, folder, "replay-x.replay");
    ASSERT_TRUE(first.saved) << first.problem;
    // The number goes before the extension and starts at 2. The second save finds both names taken
    // and moves on to 3.
    EXPECT_EQ(first.fileName, "replay-x-2.replay");
    const SavedReplay second = ReplaySaver::Save(replay, folder, "replay-x.replay");
    EXPECT_EQ(second.fileName, "replay-x-3.replay");
    EXPECT_EQ(TextOf(folder / "replay-x.replay"), "the player's own file");
    std::string error;
    const auto read = ReplayFile::Parse(TextOf(folder / first.fileName), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 4u);
}

TEST_F(ReplaySaverTest, AFolderThatRefusesTheFileSaysSoAndLeavesNothing) {
    // The folder does not exist, and Save must report that rather than create it.
    const SavedReplay result = ReplaySaver::Save(ReplayFile{}, folder / "missing", "replay-y.replay");
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.problem.find("cannot write"), std::string::npos) << result.problem;
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(ReplaySaverTest, WithoutARecordingNothingIsSaved) {
    const SavedReplay result = ReplaySaver::SaveCurrentRun("level-1");
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem, "this run is not being recorded");
}

}  // namespace
}  // namespace game
