/*
 * Checks how Database loads and saves the GameData text in the preferences store, and what becomes
 * of a value it cannot read. Such a load yields default data, puts the old value in a dated file
 * beside the store and leaves the store alone until the next save. DatabaseTest keeps its store
 * file inside the fixture's temporary folder, so the copies can be found and compared.
 * HostileSaveTest feeds a long list of texts to a GameManager and asks only that each ends in
 * playable data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/Database.h"
#include "game/core/GameDataJson.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

// The order is whatever directory_iterator gives, so callers index into the result only after
// checking that it holds a single path.
std::vector<std::filesystem::path> UnreadableCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("GameData.unreadable-"))
            copies.push_back(entry.path());
    }
    return copies;
}

std::string ReadWhole(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they were written, which the comparisons with the original
    // text need. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The state every load must end in, whatever the store held.
void ExpectPlayable(const GameData& data) {
    const UserData& user = data.user;
    EXPECT_GE(user.level, 1);
    // The two sizes match the ranges checked below: -1 to 17 is 19 values and -1 to 7 is 9.
    EXPECT_GE(user.skinStatus1.size(), 19u);
    EXPECT_GE(user.backPackStatus1.size(), 9u);
    EXPECT_GE(user.KeyCount(), 0);
    EXPECT_LE(user.KeyCount(), 3);
    EXPECT_GE(static_cast<int>(user.currentSkin1), -1);
    EXPECT_LE(static_cast<int>(user.currentSkin1), 17);
    EXPECT_GE(static_cast<int>(user.currentBackpack), -1);
    EXPECT_LE(static_cast<int>(user.currentBackpack), 7);
    EXPECT_TRUE(std::isfinite(user.playTime));
    // The state must itself make a readable save, or the next start would have to give it up
    // again. Only the status is checked, not the values.
    const std::string saved = GameDataJson::Write(data);
    auto reread = GameDataJson::Read(saved, [](std::int64_t) { return 0; });
    EXPECT_EQ(reread.status, GameDataJson::Status::Data) << reread.problem;
}

class DatabaseTest : public CoreTest {
protected:
    // The base constructor has already reset the process state, so the store attached here stays
    // attached for the test.
    DatabaseTest() : store((dataFolder.path / "prefs.json").string()) { GameHost::AttachPrefs(&store); }

    engine::PreferencesStore store;
};

TEST_F(DatabaseTest, NoSaveAndANullSaveBothMeanFirstRun) {
    EXPECT_FALSE(Database::LoadData());
    // This is a text that spells null, and it counts as no save, so no copy is made. A bare JSON
    // null under the key is kept aside instead, as a later test shows.
    store.SetString("GameData", "null");
    EXPECT_FALSE(Database::LoadData());
    EXPECT_TRUE(UnreadableCopies(dataFolder.path).empty());
}

TEST_F(DatabaseTest, SaveWritesTheStoreFileAtOnce) {
    GameData data;
    data.user.money = 4321;
    ASSERT_TRUE(Database::SaveData(data));
    // A second store on the same path can see only what reached the file, not what the first one
    // holds in memory.
    engine::PreferencesStore reopened(store.filePath());
    ASSERT_TRUE(reopened.Load());
    EXPECT_EQ(reopened.GetString("GameData"), GameDataJson::Write(data));
}

TEST_F(DatabaseTest, UnreadableSaveGivesDefaultsAndIsKeptBesideTheStore) {
    // Only money has the wrong kind, yet level 31 is given up too: the result is default data
    // throughout, not a mix of old and default values.
    const std::string broken = R"({"user":{"money":"a lot","level":31}})";
    store.SetString("GameData", broken);
    auto loaded = Database::LoadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->user.level, 1);
    EXPECT_EQ(loaded->user.money, 0);
    auto copies = UnreadableCopies(dataFolder.path);
    ASSERT_EQ(copies.size(), 1u);
    // The name carries the device's local time: 02:41:07 UTC plus seven hours is 09:41:07.
    EXPECT_EQ(copies[0].filename(), "GameData.unreadable-20261220-094107.json");
    EXPECT_EQ(ReadWhole(copies[0]), broken);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, copies[0].string()));
    EXPECT_EQ(store.GetString("GameData"), broken) << "replaced only at the next save point";

    // A second bad load in the same second keeps both texts.
    Database::LoadData();
    // The clock has not moved, so both copies want the same name and the second has to take
    // another.
    EXPECT_EQ(UnreadableCopies(dataFolder.path).size(), 2u);
}

TEST_F(DatabaseTest, UnreadableSaveIsOverwrittenAtTheFirstSavePoint) {
    store.SetString("GameData", "not json at all");
    GameManager* manager = CreateGameManager();
    // Creating the manager must leave the stored text as it was; the pause that follows is the
    // first save point.
    EXPECT_EQ(store.GetString("GameData"), "not json at all");
    manager->OnApplicationPause(true);
    auto loaded = Database::LoadData();
    ASSERT_TRUE(loaded);
    // Comparing the written texts covers all saved members at once.
    EXPECT_EQ(GameDataJson::Write(*loaded), GameDataJson::Write(manager->data));
}

TEST_F(DatabaseTest, NumberUnderTheSaveKeyIsUnreadable) {
    store.SetInt("GameData", 17);
    auto loaded = Database::LoadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->user.level, 1);
    ASSERT_EQ(UnreadableCopies(dataFolder.path).size(), 1u);
    // The copy holds the number's own text, although the store never held a string.
    EXPECT_EQ(ReadWhole(UnreadableCopies(dataFolder.path)[0]), "17");
}

// Someone's progress in a form this build does not read is kept aside before
// the first save point replaces it, whatever JSON kind stands in its place.
TEST_F(DatabaseTest, ASaveThatIsNotATextIsKeptAsideBeforeItIsReplaced) {
    for (const char* value : {R"({"user":{"level":12}})", "[1,2]", "true", "null"}) {
        SCOPED_TRACE(value);
        // Each value starts with an empty folder, so the single copy counted below belongs to this
        // round. The store file is written by hand because SetString would store a text, not the
        // bare JSON value under test.
        std::filesystem::remove_all(dataFolder.path);
        std::filesystem::create_directories(dataFolder.path);
        { std::ofstream(store.filePath()) << R"({"GameData": )" << value << "}"; }
        // The stream in the braces above is closed by now, so Load sees the complete file.
        ASSERT_TRUE(store.Load());
        GameManager* manager = CreateGameManager();
        EXPECT_EQ(manager->data.user.level, 1);
        auto copies = UnreadableCopies(dataFolder.path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadWhole(copies[0]), value);
        // Saving replaces the odd value and must not copy it aside a second time.
        manager->SaveNow();
        EXPECT_EQ(UnreadableCopies(dataFolder.path).size(), 1u);
    }
}

// A symlink planted where the copy goes is not written through.
TEST_F(DatabaseTest, TheUnreadableCopyIsMadeAnewBesideAPlantedName) {
    const auto victim = dataFolder.path / "victim.txt";
    { std::ofstream(victim) << "keep me"; }
    // The link has the exact name the copy would take at this clock time. The copy must go to a
    // name with -2 added, and the link's target must keep its text.
    std::filesystem::create_symlink(victim, dataFolder.path / "GameData.unreadable-20261220-094107.json");
    store.SetString("GameData", "not json");
    auto copy = Database::KeepUnreadableCopy("not json");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->filename(), "GameData.unreadable-20261220-094107-2.json");
    EXPECT_EQ(ReadWhole(*copy), "not json");
    EXPECT_EQ(ReadWhole(victim), "keep me");
}

using HostileSaveTest = CoreTest;

TEST_F(HostileSaveTest, EveryHostileTextEndsInAPlayableState) {
    GameData good;
    good.user.level = 12;
    good.user.money = 900;
    good.user.name = "Pim";
    good.user.skinStatus1 = {1, 0, 1};
    good.user.freeFirstTimeRewardMap["GrabPack"] = true;
    good.setting.androidPnIndexes[PushNotificationType::RemindComeback] = 3;
    const std::string valid = GameDataJson::Write(good);

    // The list mixes broken JSON, wrong kinds, dates that do not exist, numbers past the int,
    // 64-bit and double ranges, bytes that are not UTF-8, and sheer depth and size. Some of the
    // texts are readable, and the test does not sort them; it asks only for a state the game can
    // go on with.
    std::vector<std::string> texts = {
        "",
        " ",
        "null",
        "true",
        "[]",
        "42",
        "\"GameData\"",
        "{",
        "}",
        "{}",
        "\xEF\xBB\xBF{}",
        R"({"user":[]})",
        R"({"user":"x"})",
        R"({"user":null,"setting":null})",
        R"({"user":{"money":"lots"}})",
        R"({"user":{"level":1.5}})",
        R"({"user":{"level":true}})",
        R"({"user":{"skinStatus1":{}}})",
        R"({"user":{"skinStatus1":[1,"x"]}})",
        R"({"user":{"skinStatus1":[1,2.5]}})",
        R"({"user":{"skinStatus1":null,"backPackStatus1":null,"name":null,"freeFirstTimeRewardMap":null}})",
        R"({"user":{"freeFirstTimeRewardMap":[]}})",
        R"({"user":{"freeFirstTimeRewardMap":{"a":1}}})",
        R"({"user":{"money":null}})",
        R"({"setting":{"haptic":1}})",
        R"({"setting":{"sound":"on"}})",
        R"({"setting":{"androidPnIndexes":{"RemindComeback":"x"}}})",
        R"({"setting":{"androidPnIndexes":[1]}})",
        R"({"user":{"lastTimeLogOut":"yesterday"}})",
        R"({"user":{"lastTimeLogOut":"2026-02-30T00:00:00"}})",
        R"({"user":{"lastTimeLogOut":"2026-12-20T09:41:07+99:00"}})",
        R"({"user":{"lastTimeLogOut":12}})",
        // Valid texts whose instant, in the device's +07:00 zone, falls outside the years 1...9999.
        R"({"user":{"lastTimeLogOut":"9999-12-31T23:59:59-14:00"}})",
        R"({"user":{"lastTimeLogOut":"0001-01-01T00:00:00+14:00"}})",
        R"({"user":{"name":5}})",
        R"({"user":{"money":1,"money":2}})",
        R"({"user":{"money":99999999999999999999}})",
        R"({"user":{"money":5000000000}})",
        R"({"user":{"level":-99999999999}})",
        R"({"user":{"level":-2147483648}})",
        R"({"user":{"playTime":1e308}})",
        R"({"user":{"playTime":1e999}})",
        R"({"user":{"playTime":-1e308}})",
        R"({"user":{"lastFreeSpinTime":18446744073709551615}})",
        R"({"user":{"lastFreeSpinTime":-9223372036854775808}})",
        R"({"user":{"KeyCount":1e10}})",
        R"({"user":{"currentSkin1":2147483647,"currentBackpack":-2147483648}})",
        R"({"user":{"skinStatus1":[2147483648]}})",
        "{\"user\":{\"name\":\"\xFF\xFE\"}}",
        std::string(100000, '['),
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"user":{"x":)" + std::string(40, '[') + std::string(40, ']') + "}}",
        R"({"user":{"name":")" + std::string(10 * 1024 * 1024, 'a') + R"("}})",
    };
    // Each proper prefix of a good save acts as a write cut short at that byte, from the empty
    // text up to all but the last character.
    for (std::size_t length = 0; length < valid.size(); ++length)
        texts.push_back(valid.substr(0, length));
    texts.push_back(valid);

    for (const std::string& text : texts) {
        // The trace is shortened because one of the texts holds more than ten million characters.
        SCOPED_TRACE(text.substr(0, 80));
        // Each text gets a fresh process state, after which the clock is attached again before the
        // manager loads.
        engine::ProcessState::ResetAll();
        GameHost::AttachDeviceClock(&deviceClock);
        GameHost::Prefs().SetString("GameData", text);
        GameManager* manager = CreateGameManager();
        ExpectPlayable(manager->data);
        engine::Destroy(&manager->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace game::testing
