#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder =
            fs::temp_directory_path() / ("knock-prefs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Log::SetStderrEnabled(true);
        fs::remove_all(_folder);
    }
    std::string Path() const { return (_folder / "prefs.json").string(); }
    fs::path _folder;
};

TEST_F(PrefsTest, ValuesRoundTripWithTheirTypes) {
    PreferencesStore store(Path());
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
    EXPECT_FALSE(fs::exists(Path() + PreferencesStore::kTempSuffix));
}

TEST_F(PrefsTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    for (const char* text :
         {"{not json", "[1,2,3]", "\"text\"", "[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]"}) {
        SCOPED_TRACE(text);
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
    fs::create_directories(Path() + PreferencesStore::kTempSuffix);
    store.SetInt("level", 2);
    EXPECT_FALSE(store.Flush());
    PreferencesStore reread(Path());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("level"), 1);
}

TEST_F(PrefsTest, KilledWriterLeavesAnOldOrANewStoreNeverATornOne) {
    const std::string big(200'000, 'x');
    for (int round = 0; round < 20; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferencesStore store(Path());
            for (int generation = 0;; ++generation) {
                store.SetInt("generation", generation);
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

}  // namespace
}  // namespace engine
