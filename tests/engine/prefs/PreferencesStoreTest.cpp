/*
 * Runs a preferences store against real files in a scratch folder and checks what is left on disk
 * by reading it back through a second store, so a value still held in memory cannot pass for a
 * saved one. Typed values go in through setters, Flush hands them to the disk or to a worker, and
 * Load brings them back in a fresh store. Failures come from three sources: odd things planted in
 * the folder, a file system passed to the store that refuses one chosen call, and a forked child
 * killed while it writes. With background writing on, Flush returns before the data is on disk, so
 * those tests call WaitForWrites before they judge the file, or use a ticket to follow a write.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/FaultyFileSystem.h"
#include "tests/engine/services/ScratchDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stderr logging is off during each test because many of them provoke errors on purpose; sinks
// added by a test still receive the messages.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }
    std::string Path() const { return (_folder / "prefs.json").string(); }
    // Must stay above _folder: members are initialised in declaration order, and _folder takes its
    // path from this one.
    const testing::ScratchDir _scratch;
    const fs::path _folder = _scratch.path();
};

TEST_F(PrefsTest, ValuesRoundTripWithTheirTypes) {
    PreferencesStore store(Path());
    // The string is itself JSON, so it has to be escaped in the file and come back as a string,
    // not as a nested object.
    store.SetString("GameData", "{\"level\":3}");
    store.SetInt("count", 7);
    store.SetFloat("ratio", 0.25);
    ASSERT_TRUE(store.Flush());
    PreferencesStore reread(Path());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetString("GameData"), "{\"level\":3}");
    EXPECT_EQ(reread.GetInt("count"), 7);
    EXPECT_DOUBLE_EQ(reread.GetFloat("ratio"), 0.25);
    EXPECT_EQ(reread.GetInt("ratio", -1), -1) << "a float is not read as an integer";
    EXPECT_FALSE(fs::exists(Path() + AtomicFile::kTempSuffix));
}

// A store read from one file and held writes nothing there, nor to the file
// it then moves to, until the move; then the newer file gets it all, on the
// worker too.
TEST_F(PrefsTest, HeldWritesReachOnlyTheFileMovedTo) {
    const std::string start = (_folder / "start.json").string();
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "at once");
        {
            // Both files are reset in each round, since the first round ends with 6 in the file at
            // Path(). The inner scope ends these two stores before the one under test opens the
            // same files.
            PreferencesStore first(start);
            first.SetInt("level", 1);
            ASSERT_TRUE(first.Flush());
            PreferencesStore newer(Path());
            newer.SetInt("level", 5);
            ASSERT_TRUE(newer.Flush());
        }
        PreferencesStore store(start);
        ASSERT_TRUE(store.Load());
        if (background)
            store.WriteInBackground();
        store.HoldWrites();
        store.SetInt("level", 3);
        // A held Flush still reports success, and so does the wait, in both modes. Only the files
        // show that the 3 went nowhere: start.json still reads 1 and the other file 5.
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.WaitForWrites());
        PreferencesStore atStart(start), moved(Path());
        ASSERT_TRUE(atStart.Load() && moved.Load());
        EXPECT_EQ(atStart.GetInt("level"), 1);
        EXPECT_EQ(moved.GetInt("level"), 5) << "the newer file is left alone while held";

        store.SetInt("level", 5);
        ASSERT_TRUE(store.MoveTo(Path()));
        // Set after the move, so reading 6 below proves that ordinary flushes work again and go to
        // the new path, while start.json keeps its 1.
        store.SetInt("level", 6);
        ASSERT_TRUE(store.Flush());
        ASSERT_TRUE(store.WaitForWrites());
        PreferencesStore startAfter(start), movedAfter(Path());
        ASSERT_TRUE(startAfter.Load() && movedAfter.Load());
        EXPECT_EQ(startAfter.GetInt("level"), 1);
        EXPECT_EQ(movedAfter.GetInt("level"), 6);
    }
}

TEST_F(PrefsTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    // Broken syntax, valid JSON whose top level is not an object, and deep nesting must all end
    // the same way: Load returns false, no values are kept, and the original bytes survive in the
    // quarantined file.
    for (const char* text :
         {"{not json", "[1,2,3]", "\"text\"", "[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]"}) {
        SCOPED_TRACE(text);
        // A fresh folder for each text, so a copy kept aside in an earlier round cannot be
        // mistaken for this one's.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        { std::ofstream(Path()) << text; }
        VirtualClock clock;
        FollowingDeviceClock device(clock, 1'700'000'000);
        PreferencesStore store(Path(), &device);
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.values().empty());
        ASSERT_TRUE(store.quarantinedFile().has_value());
        std::ifstream kept(*store.quarantinedFile());
        std::string keptText((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(keptText, text);
    }
}

TEST_F(PrefsTest, FailedWriteReportsAndKeepsTheOldFile) {
    PreferencesStore store(Path());
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Flush());
    // A directory where the temporary file should go makes the write fail.
    fs::create_directories(Path() + AtomicFile::kTempSuffix);
    store.SetInt("level", 2);
    EXPECT_FALSE(store.Flush());
    // Reading 1 here shows that the failed attempt at 2 never touched the file in place.
    PreferencesStore reread(Path());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("level"), 1);
}

TEST_F(PrefsTest, KilledWriterLeavesAnOldOrANewStoreNeverATornOne) {
    const std::string big(200'000, 'x');
    // The delay before the kill grows from 2 ms to 30.5 ms over the rounds, so it lands at
    // different points of a write. The file is not removed between rounds: a child killed early
    // leaves an earlier round's store, which must load as well.
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until SIGKILL and so never returns into the test framework, where it
        // would run the remaining tests a second time.
        if (child == 0) {
            PreferencesStore store(Path());
            for (int generation = 0;; ++generation) {
                store.SetInt("generation", generation);
                // The payload ends in its own generation number, which ties the two keys together:
                // generation 12 must come with the x's followed by 12. A file mixing two
                // generations fails the comparison below.
                store.SetString("payload", big + std::to_string(generation));
                store.Flush();
            }
        }
        ::usleep(2000 + round * 1500);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!fs::exists(Path()))
            continue;  // killed before the first rename
        PreferencesStore store(Path());
        ASSERT_TRUE(store.Load()) << "round " << round;
        EXPECT_EQ(store.GetString("payload"), big + std::to_string(store.GetInt("generation")));
    }
}

// Returns the whole file as bytes, or an empty string if it cannot be opened. Callers that parse
// the result must check first that the file exists, as std::stoll throws on empty text.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Whatever stands at the fixed temporary name is replaced, never written
// through (a symlink) or waited on (a FIFO with no reader).
TEST_F(PrefsTest, PlantedTemporaryFilesNeitherHijackNorHangTheWrite) {
    const std::string victim = (_folder / "victim.txt").string();
    { std::ofstream(victim) << "keep me"; }
    struct Plant {
        const char* what;
        // Returns void because a fatal ASSERT_ macro, used by the FIFO case, only compiles in a
        // function without a result.
        std::function<void(const std::string&)> make;
    };
    const std::vector<Plant> plants = {
        {"a symlink to another file", [&](const std::string& at) { fs::create_symlink(victim, at); }},
        {"a dangling symlink", [&](const std::string& at) { fs::create_symlink(_folder / "nowhere", at); }},
        {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a leftover file", [](const std::string& at) { std::ofstream(at) << "half a sto"; }},
    };
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.what);
        const std::string temporary = Path() + AtomicFile::kTempSuffix;
        fs::remove(temporary);
        plant.make(temporary);
        PreferencesStore store(Path());
        store.SetString("planted", plant.what);
        ASSERT_TRUE(store.Flush());
        PreferencesStore reread(Path());
        ASSERT_TRUE(reread.Load());
        EXPECT_EQ(reread.GetString("planted"), plant.what);
        EXPECT_EQ(FileText(victim), "keep me");
        // symlink_status looks at the link itself. A plain exists would follow a dangling symlink,
        // find no target and report false even if the link were still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

// A store that can be neither read nor kept aside is the only copy of the
// player's progress: the run plays on in memory and never writes over it.
TEST_F(PrefsTest, UnreadableStoreThatCannotBeCopiedIsNeverOverwritten) {
    // The FIFO stands at the store's own path here, not at the temporary name. It has no writer,
    // so a plain blocking open for reading would hang the test instead of failing.
    ASSERT_EQ(::mkfifo(Path().c_str(), 0644), 0);
    PreferencesStore store(Path());
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.leavesFileAlone());
    EXPECT_FALSE(store.quarantinedFile().has_value());
    store.SetInt("level", 9);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("level"), 9) << "play goes on in memory";
    EXPECT_TRUE(fs::is_fifo(Path())) << "the file is left as it was";
}

TEST_F(PrefsTest, ValuesOfOtherTypesAreOfferedToTheirOwner) {
    { std::ofstream(Path()) << R"({"GameData": {"user": {"level": 4}}, "flag": true, "n": 2})"; }
    PreferencesStore store(Path());
    ASSERT_TRUE(store.Load());
    // An object or a bool is not one of the store's own types, so HasKey denies it, and
    // OtherValueText returns it as compact JSON without the file's spaces. The integer n is an own
    // type and gives nullopt.
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_EQ(store.OtherValueText("GameData"), R"({"user":{"level":4}})");
    EXPECT_EQ(store.OtherValueText("flag"), "true");
    EXPECT_EQ(store.OtherValueText("n"), std::nullopt);
}

// Every way the disk can refuse a write leaves the old store whole, no
// temporary file behind, and a message with the failing step's own reason.
TEST_F(PrefsTest, FailuresOnTheSavePathKeepTheOldStore) {
    using Call = testing::FaultyFileSystem::Call;
    // One fault and its expected outcome. The message is a piece of the logged error: the step's
    // name for some cases, the system's wording of the errno for others.
    struct Case {
        const char* what;
        Call failing;
        int error;
        std::size_t writeLimit;
        bool written;
        const char* message;
    };
    // The last case fails no call but accepts 7 bytes at a time, so the 100-character payload
    // alone takes at least 15 writes. A writer that ignored the returned count would leave a
    // truncated file.
    const std::vector<Case> cases = {
        {"a failing open", Call::Open, EACCES, 0, false, "cannot create"},
        {"a failing write", Call::Write, EIO, 0, false, "Input/output error"},
        {"a full disk", Call::Write, ENOSPC, 0, false, "No space left on device"},
        {"a failing fsync", Call::Sync, EIO, 0, false, "fsync"},
        {"a failing close", Call::Close, EDQUOT, 0, false, "closing"},
        {"a failing rename", Call::Rename, EXDEV, 0, false, "Invalid cross-device link"},
        {"short writes", Call::None, 0, 7, true, ""},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        {
            // Written through the real file system, so an intact old store is in place before the
            // fault is switched on.
            PreferencesStore old(Path());
            old.SetString("payload", "old");
            ASSERT_TRUE(old.Flush());
        }
        testing::FaultyFileSystem disk;
        disk.failing = testCase.failing;
        disk.error = testCase.error;
        disk.writeLimit = testCase.writeLimit;
        std::vector<std::string> errors;
        int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error)
                errors.emplace_back(message);
        });
        PreferencesStore store(Path(), nullptr, disk);
        store.SetString("payload", std::string(100, 'n'));
        EXPECT_EQ(store.Flush(), testCase.written);
        // Removed before the reread, so that the errors counted below come from the flush alone.
        Log::RemoveSink(sink);
        PreferencesStore reread(Path());
        ASSERT_TRUE(reread.Load());
        EXPECT_EQ(reread.GetString("payload"), testCase.written ? std::string(100, 'n') : "old");
        EXPECT_FALSE(fs::exists(Path() + AtomicFile::kTempSuffix));
        if (!testCase.written) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(testCase.message), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(std::strerror(testCase.error)), std::string::npos) << errors[0];
            EXPECT_EQ(store.lastWrite()->state(), WriteTicket::State::Failed);
        }
    }
}

// On the worker: writes keep their order, a burst costs a few writes, the
// newest state wins, and every ticket of the burst settles once it is on disk.
TEST_F(PrefsTest, BackgroundWritesCoalesceAndTheNewestStateWins) {
    // Declared before the store so that it outlives it: the store works through a reference to
    // this object, and its worker may still be writing.
    testing::FaultyFileSystem disk;
    disk.writeDelay = std::chrono::milliseconds(20);
    PreferencesStore store(Path(), nullptr, disk);
    store.WriteInBackground();
    std::vector<std::shared_ptr<const WriteTicket>> tickets;
    for (int generation = 0; generation < 50; ++generation) {
        store.SetInt("generation", generation);
        ASSERT_TRUE(store.Flush());
        // Each flush leaves its own ticket. Those whose state was overtaken by a newer one must
        // still end as Durable, since the newer write covers them.
        tickets.push_back(store.lastWrite());
    }
    EXPECT_TRUE(tickets.back()->pending()) << "the flush does not wait for the disk";
    EXPECT_TRUE(store.WaitForWrites());
    for (const auto& ticket : tickets)
        EXPECT_EQ(ticket->state(), WriteTicket::State::Durable);
    // Counts renames, the step that puts a file in place. With 20 ms added to every write call,
    // the 50 quick flushes pile up behind the first write and collapse into the newest state.
    EXPECT_LE(disk.writes.load(), 3) << "the burst is written once or twice, not fifty times";
    PreferencesStore reread(Path());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("generation"), 49);
}

TEST_F(PrefsTest, AFailedBackgroundWriteIsReportedOnTheMainThread) {
    testing::FaultyFileSystem disk;
    disk.failing = testing::FaultyFileSystem::Call::Sync;
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    });
    {
        PreferencesStore store(Path(), nullptr, disk);
        store.WriteInBackground();
        store.SetInt("level", 3);
        // True only means the write was accepted; the failing fsync shows up in WaitForWrites and
        // in the ticket.
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.WaitForWrites());
        EXPECT_EQ(store.lastWrite()->state(), WriteTicket::State::Failed);
    }
    // Comes after the store is destroyed, so an error logged again during its destruction would
    // break the count of one.
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fsync"), std::string::npos) << errors[0];
    // No earlier store was saved here, so a file at this path would mean the rename went ahead
    // despite the failed fsync.
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(PrefsTest, KilledBackgroundWriterLosesAtMostTheWriteInFlight) {
    const std::string big(200'000, 'x');
    const std::string progress = (_folder / "durable").string();
    for (int round = 0; round < 10; ++round) {
        // Both files must go: a progress of 10 left by the last child would wrongly condemn a new
        // child, which starts again from generation 0.
        fs::remove(Path());
        fs::remove(progress);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferencesStore store(Path());
            store.WriteInBackground();
            for (int generation = 0;; ++generation) {
                store.SetInt("generation", generation);
                store.SetString("payload", big + std::to_string(generation));
                // Only every fifth generation waits for the disk, so the kill can land while
                // writes are still outstanding.
                store.Flush();
                // What the child has seen made durable, as its event log would record it.
                if (generation % 5 == 0 && store.WaitForWrites()) {
                    // Written aside and renamed, so the parent never reads half a number. The
                    // stream is a temporary that closes at the end of this statement, before the
                    // rename.
                    std::ofstream(progress + ".new", std::ios::trunc) << generation;
                    fs::rename(progress + ".new", progress);
                }
            }
        }
        ::usleep(5000 + round * 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!fs::exists(Path()))
            continue;
        PreferencesStore store(Path());
        ASSERT_TRUE(store.Load()) << "round " << round;
        EXPECT_EQ(store.GetString("payload"), big + std::to_string(store.GetInt("generation")));
        if (fs::exists(progress)) {
            // The store may be ahead of the record but not behind it: with 10 recorded, generation
            // 10 or 13 passes and 9 fails.
            EXPECT_GE(store.GetInt("generation"), std::stoll(FileText(progress)))
                << "a write known to be durable is never lost";
        }
    }
}

}  // namespace
}  // namespace engine
