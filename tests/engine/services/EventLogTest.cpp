/*
 * Checks the event log mostly by writing records into a scratch folder of the test's own and
 * reading the file back, as raw lines or as parsed JSON. The formatting tests need no open log and
 * compare the text directly. Many of the others read the file while the log is still open, so how
 * much has reached it at that moment is part of the check. The later tests cover observers, the
 * current log, records held back by a write ticket, and files that cannot be opened or written.
 */
#include "engine/services/EventLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WriteTicket.h"
#include "tests/engine/services/ScratchDir.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty list, just as an empty file does, so a count of 0
// does not tell the two apart.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class EventLogTest : public ::testing::Test {
protected:
    // The switch is static and outlives the test, so TearDown has to turn it on again for the
    // tests that follow.
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }
    std::string Path() const { return (_dir / EventLog::kFileName).string(); }

    // Must stay declared before _dir: members are initialised in declaration order, and _dir takes
    // its path from this one. The folder goes when the fixture is destroyed, after the logs local
    // to the test body.
    testing::ScratchDir _scratch;
    const std::filesystem::path _dir = _scratch.path();
};

TEST_F(EventLogTest, ARecordIsOneLineWithFixedKeyOrderAndParamsInBuildOrder) {
    EventLog::Params params = EventLog::Params::object();
    // Added out of alphabetical order on purpose: a JSON object that sorts its keys would put
    // "alpha" first and fail the comparison.
    params["zeta"] = "z";
    params["alpha"] = 1;
    params["value"] = 0.11;
    EXPECT_EQ(EventLog::FormatRecord(1.5, 90, "analytics", "vlPrototype_LevelPass", params),
              R"({"t":1.5,"frame":90,"kind":"analytics","name":"vlPrototype_LevelPass",)"
              R"("params":{"zeta":"z","alpha":1,"value":0.11}})");
    // Params that are an empty array still come out as an object, and a time of 0 keeps its
    // decimal point.
    EXPECT_EQ(EventLog::FormatRecord(0, 0, "scene", "Gameplay", EventLog::Params::array()),
              R"({"t":0.0,"frame":0,"kind":"scene","name":"Gameplay","params":{}})");
}

TEST_F(EventLogTest, TextThatIsNotUtf8IsWrittenWithReplacementsInsteadOfThrowing) {
    EventLog::Params params = EventLog::Params::object();
    // The bytes ff and fe never occur in UTF-8, and the c3 ending the name below opens a two-byte
    // sequence that is never finished. EF BF BD is the replacement character U+FFFD in UTF-8.
    params["name"] = std::string("bad\xff\xfe");
    const std::string line = EventLog::FormatRecord(0, 0, "analytics", "x\xc3", params);
    EXPECT_NE(line.find("bad\xEF\xBF\xBD"), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(line));
}

TEST_F(EventLogTest, RecordsCarryTheWorldsClockAndFrame) {
    EventLog log;
    ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
    // Nothing hands this world to the log, which was opened before the world existed; the record
    // must still carry its clock.
    World world;
    for (int frame = 0; frame < 3; ++frame)
        world.StepFrame(0.25);
    log.Append("snapshot", "state");
    const auto lines = ReadLines(Path());
    ASSERT_EQ(lines.size(), 1u);
    const auto record = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(record["frame"], world.time().frameCount);
    EXPECT_DOUBLE_EQ(record["t"].get<double>(), world.time().time);
    // Guards the comparison above, which would also hold if both times were still zero.
    EXPECT_GT(record["t"].get<double>(), 0.0);
}

TEST_F(EventLogTest, TruncateStartsAFreshLogAndAppendKeepsTheOldOne) {
    {
        // Each log has a block of its own, so it is destroyed before the next one opens the same
        // file. The line count goes from 1 to 2 with Append and back to 1 with the default mode.
        EventLog log;
        ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
        log.Append("save", "first");
    }
    {
        EventLog log;
        ASSERT_TRUE(log.OpenInDirectory(_dir.string(), EventLog::OpenMode::Append));
        log.Append("save", "second");
    }
    EXPECT_EQ(ReadLines(Path()).size(), 2u);
    {
        EventLog log;
        ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
        log.Append("save", "third");
    }
    const auto lines = ReadLines(Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("third"), std::string::npos);
}

TEST_F(EventLogTest, BufferedRecordsReachTheFileOnFlush) {
    EventLog log;
    ASSERT_TRUE(
        log.OpenInDirectory(_dir.string(), EventLog::OpenMode::Truncate, EventLog::FlushPolicy::Buffered));
    log.Append("panel", "MainScreen");
    EXPECT_TRUE(ReadLines(Path()).empty());
    log.Flush();
    EXPECT_EQ(ReadLines(Path()).size(), 1u);
}

TEST_F(EventLogTest, EveryRecordPolicyWritesAtOnce) {
    EventLog log;
    ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
    log.Append("panel", "MainScreen");
    // Read while the log is still open and without a Flush, so neither closing nor flushing can
    // account for the line.
    EXPECT_EQ(ReadLines(Path()).size(), 1u);
}

TEST_F(EventLogTest, CapturedEngineLogLinesBecomeLogRecordsUntilClose) {
    EventLog log;
    ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
    log.CaptureEngineLog();
    Log::Warning("Fetch throttled");
    log.Close();
    // Comes after Close, so the single line expected below also shows that the capture has ended.
    Log::Info("after close");
    const auto lines = ReadLines(Path());
    ASSERT_EQ(lines.size(), 1u);
    const auto record = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(record["kind"], "log");
    EXPECT_EQ(record["name"], "warning");
    EXPECT_EQ(record["params"]["message"], "Fetch throttled");
}

TEST_F(EventLogTest, AnUnopenableFileIsReportedAndRecordsAreOnlyCounted) {
    std::filesystem::create_directories(_dir);
    // The temporary stream is closed at the end of this statement, so a plain file stands where
    // the log needs a folder.
    std::ofstream(_dir / "blocker") << "a file, not a folder";
    EventLog log;
    EXPECT_FALSE(log.OpenInDirectory((_dir / "blocker").string()));
    log.Append("save", "lost");
    EXPECT_EQ(log.recordCount(), 1u);
}

TEST_F(EventLogTest, ObserversGetTheParamsTheFileGetsEvenWhenTheyAreNotAnObject) {
    EventLog log;
    ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
    std::vector<std::string> placements;
    log.AddObserver([&placements](std::string_view, std::string_view, const EventLog::Params& params) {
        // value() throws on JSON that is not an object, so the null passed to Append must have
        // become an object before it gets here.
        placements.push_back(params.value("placement", std::string("none")));
    });
    log.Append("ad", "shown", nullptr);
    EXPECT_EQ(placements, std::vector<std::string>{"none"});
    const auto lines = ReadLines(Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["params"], nlohmann::json::object());
}

TEST_F(EventLogTest, RecordGoesToTheCurrentLogOnly) {
    EventLog::Record("save", "nowhere");  // no current log: nothing happens
    {
        EventLog log;
        ASSERT_TRUE(log.OpenInDirectory(_dir.string()));
        EventLog::SetCurrent(&log);
        EventLog::Record("save", "GameData");
        EXPECT_EQ(log.recordCount(), 1u);
    }
    // The test never clears the current log itself; leaving the block must do it, or the pointer
    // would refer to a destroyed log.
    EXPECT_EQ(EventLog::Current(), nullptr);
}

// A record that waits for a write reaches the file, with every record after
// it, only once the write is durable; one whose write failed never does.
TEST_F(EventLogTest, RecordsThatWaitForAWriteReachTheFileInOrderOnceItIsDurable) {
    EventLog log;
    ASSERT_TRUE(log.Open(Path()));
    auto saved = std::make_shared<WriteTicket>();
    auto lost = std::make_shared<WriteTicket>();
    int observed = 0;
    log.AddObserver([&](std::string_view, std::string_view, const EventLog::Params&) { ++observed; });
    log.Append("panel", "before");
    log.Append("save", "", EventLog::Params::object(), saved);
    log.Append("panel", "after");
    EXPECT_EQ(observed, 3) << "observers hear of every record at once";
    EXPECT_EQ(ReadLines(Path()).size(), 1u) << "the save is not on disk yet: nothing after it is written";
    // The ticket is still unresolved, so this call must neither write the save nor let "after"
    // overtake it.
    log.WriteReady();
    EXPECT_EQ(ReadLines(Path()).size(), 1u);

    saved->Resolve(true);
    log.Append("save", "", EventLog::Params::object(), lost);
    log.Append("panel", "last");
    // Five records were appended and one is dropped, which leaves four: before, the first save,
    // after and last. A failed write removes its own record but does not hold up those behind it.
    lost->Resolve(false);
    log.Flush();
    const auto lines = ReadLines(Path());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("\"before\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"save\""), std::string::npos);
    EXPECT_NE(lines[2].find("\"after\""), std::string::npos);
    EXPECT_NE(lines[3].find("\"last\""), std::string::npos) << "the failed save is left out";
}

TEST_F(EventLogTest, AWriteThatFailsPartWayIsReported) {
    EventLog log;
    // On Linux this device opens normally but refuses every write as if the disk were full, so the
    // failure shows at Append and not at Open.
    ASSERT_TRUE(log.Open("/dev/full"));
    EXPECT_FALSE(log.failed());
    log.Append("panel", "MainScreen");
    EXPECT_TRUE(log.failed());
}

}  // namespace
}  // namespace engine
