/*
 * Pins down the save text: what GameDataJson::Write puts out, what Read accepts, repairs or drops,
 * and how far the two agree. Fixed texts with expected values come first, random data after them.
 * RandomData makes values the reader takes unchanged, so its text must survive a load and a save
 * exactly, while the last test uses values at and past the limits and asks only that the written
 * text can be read. Read learns the device's zone from an offset function passed in, here mostly
 * Plus7, which agrees with the fixture's clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/Database.h"
#include "game/core/GameDataJson.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

constexpr int kPlus7 = 7 * 3600;

// Gives the same offset for every instant, so these tests have no daylight saving shifts.
int Plus7(std::int64_t) {
    return kPlus7;
}

GameDataJson::ReadResult Read(const std::string& text) {
    return GameDataJson::Read(text, &Plus7);
}

// A save text with the given members inside "user" (and an empty setting).
std::string UserSave(const std::string& members) {
    // The members go in as they are, so the caller supplies the quotes and the commas between
    // them.
    return R"({"user":{)" + members + R"(},"setting":{}})";
}

using GameDataText = CoreTest;

TEST_F(GameDataText, DefaultDataHasTheExactTextOfEveryMember) {
    GameData data;
    // One entry in each map shows how keys are written: the enum by its name, the string as it
    // stands.
    data.setting.androidPnIndexes[PushNotificationType::RemindComeback] = 12;
    data.user.freeFirstTimeRewardMap["GrabPack"] = true;
    // Comparing the whole text also fixes the order of the members and the number forms, such as
    // 0.0 for a zero float. The logout time is not set above; its default is the fixture clock's
    // 02:41:07 UTC, shown in the +07:00 zone. A new member or a changed default has to be entered
    // here too.
    EXPECT_EQ(
        GameDataJson::Write(data),
        R"({"user":{"money":0,"level":1,"killCount":0,"colorRaceTrophyCount":0,"challengeTrophyCount":0,)"
        R"("name":"","lastFreeSpinTime":0,"lastDailyRewardClaim":0,"numSpin":0,"numDailyReward":0,)"
        R"("isConsentUpdated":false,"currentSkin1":0,"currentBackpack":-1,"skinStatus1":[],)"
        R"("backPackStatus1":[],"totalScoreOffset":0,"sessionPlayed":0,"playTime":0.0,)"
        R"("lastTimeLogOut":"2026-12-20T09:41:07+07:00","KeyCount":0,"showChallengeTut":true,)"
        R"("showArenaGuide":true,"freeFirstTimeRewardMap":{"GrabPack":true},)"
        R"("bestArenaKills":0,"bestColorRaceSeconds":0.0,"bestChallengeSeconds":0.0,"fewestChallengeLivesLost":-1},)"
        R"("setting":{"sound":1,"haptic":true,"highPerformance":1,"enablePn":false,"requestedPn":false,)"
        R"("androidPnIndexes":{"RemindComeback":12},"musicVolume":1.0,"effectsVolume":1.0,"quality":2,)"
        R"("joystickSize":1.0,"joystickFloating":true,"reduceMotion":false}})");
}

TEST_F(GameDataText, KeyCountIsClampedWhenRead) {
    // The allowed range is 0 to 3, so 7 comes down to 3, -2 goes up to 0 and 2 stays. A count
    // outside it is pulled in and the load still reports Data; it does not cost the player the
    // save.
    const std::pair<int, int> cases[] = {{7, 3}, {3, 3}, {2, 2}, {0, 0}, {-2, 0}, {INT_MAX, 3}, {INT_MIN, 0}};
    for (auto [stored, read] : cases) {
        SCOPED_TRACE(stored);
        auto result = Read(UserSave(R"("KeyCount":)" + std::to_string(stored)));
        ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem;
        EXPECT_EQ(result.data.user.KeyCount(), read);
    }
    UserData user;
    // The setter has the same upper limit, so 9 becomes 3 without passing through a save.
    user.SetKeyCount(9);
    EXPECT_EQ(user.KeyCount(), 3);
}

TEST_F(GameDataText, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The unknown member sits between two known ones and holds nested values, so the reader has to
    // skip it whole and still pick up the level after it.
    auto result = Read(R"({"user":{"money":250,"futureFeature":{"a":[1,2]},"level":4},"extra":true})");
    ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem;
    const UserData& user = result.data.user;
    EXPECT_EQ(user.money, 250);
    EXPECT_EQ(user.level, 4);
    EXPECT_TRUE(user.freeFirstTimeRewardMap.empty());
    EXPECT_TRUE(user.showChallengeTut);
    EXPECT_TRUE(user.showArenaGuide);
    EXPECT_EQ(user.currentBackpack, BACKPACK::NONE);
    EXPECT_EQ(result.data.setting.sound, 1);
    EXPECT_TRUE(result.data.setting.haptic);
    // An object with no members is a save full of defaults, unlike the text null, which Database
    // takes as no save.
    EXPECT_EQ(Read("{}").status, GameDataJson::Status::Data);
}

TEST_F(GameDataText, ListsAndMapsInTheTextReplaceTheEmptyOnes) {
    auto result = Read(R"({"user":{"skinStatus1":[1,1],"freeFirstTimeRewardMap":{"VictoryScreen":false}},)"
                       R"("setting":{"androidPnIndexes":{"RemindComeback":5,"SomethingNew":9}}})");
    ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem;
    // Read keeps the list at its stored length of two. The longer lists that a loaded game must
    // have are not its work.
    EXPECT_EQ(result.data.user.skinStatus1, (std::vector<int>{1, 1}));
    EXPECT_EQ(result.data.user.freeFirstTimeRewardMap.at("VictoryScreen"), false);
    // SomethingNew is no known notification type, so that entry is dropped while its neighbour is
    // kept.
    EXPECT_EQ(result.data.setting.androidPnIndexes,
              (std::map<PushNotificationType, int>{{PushNotificationType::RemindComeback, 5}}));
}

TEST_F(GameDataText, PlayTimeIsWrittenInItsShortestForm) {
    // Widened to double, 0.1f would print as 0.10000000149011612, but 0.1 is enough to get the
    // same float back. Whole values keep a decimal, so 600 is written as 600.0.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"}, {600.0f, "600.0"}, {12.345f, "12.345"}};
    for (auto [value, text] : cases) {
        GameData data;
        data.user.playTime = value;
        const std::string saved = GameDataJson::Write(data);
        // The trailing comma matters: without it, 0.1 would also match a longer number that begins
        // the same way.
        EXPECT_NE(saved.find(std::string(R"("playTime":)") + text + ","), std::string::npos) << saved;
        EXPECT_EQ(Read(saved).data.user.playTime, value);
    }
}

TEST_F(GameDataText, LogoutTimeIsLocalIso8601WithOffset) {
    struct Case {
        const char* stored;
        std::int64_t unixSeconds;
        // Fraction of a second in steps of 100 ns, so .25 is 2500000.
        int ticks;
        const char* rewritten;
    };
    // An eighth digit is cut, not rounded: .12345678 gives 1234567. A text without an offset
    // counts as device time, so 09:41:07 less seven hours is the same instant as 02:41:07Z. In the
    // last row the instant lies before year 1 in UTC, but its local year is 1 and it is accepted.
    const Case cases[] = {
        {"2026-12-20T09:41:07.25+07:00", 1797734467, 2500000, "2026-12-20T09:41:07.25+07:00"},
        {"2026-12-20T09:41:07.1234567+07:00", 1797734467, 1234567, "2026-12-20T09:41:07.1234567+07:00"},
        {"2026-12-20T09:41:07.12345678+07:00", 1797734467, 1234567, "2026-12-20T09:41:07.1234567+07:00"},
        // Another zone is re-expressed in the device's.
        {"2026-12-19T21:41:07-05:00", 1797734467, 0, "2026-12-20T09:41:07+07:00"},
        {"2026-12-20T02:41:07Z", 1797734467, 0, "2026-12-20T09:41:07+07:00"},
        {"2026-12-20T09:41:07", 1797734467, 0, "2026-12-20T09:41:07+07:00"},
        {"2024-02-29T00:00:00+07:00", 1709139600, 0, "2024-02-29T00:00:00+07:00"},
        {"0001-01-01T00:00:00+07:00", -62135622000, 0, "0001-01-01T00:00:00+07:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto result = Read(UserSave(std::string(R"("lastTimeLogOut":")") + c.stored + "\""));
        ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem;
        EXPECT_EQ(result.data.user.lastTimeLogOut.unixSeconds, c.unixSeconds);
        EXPECT_EQ(result.data.user.lastTimeLogOut.ticks, c.ticks);
        EXPECT_EQ(result.data.user.lastTimeLogOut.ToIso8601(), c.rewritten);
    }
    // The minus sign covers hours and minutes together: 02:41:07 UTC less 3:30 is 23:11:07 on the
    // day before.
    LocalDateTime west{1797734467, 0, -(3 * 3600 + 30 * 60)};
    EXPECT_EQ(west.ToIso8601(), "2026-12-19T23:11:07-03:30");
}

TEST_F(GameDataText, ValuesThatWouldBreakTheGameAreRepaired) {
    struct Case {
        const char* members;
        const char* what;
    };
    // Each value has the right kind but is out of range, so Read must repair it and still answer
    // Data. 18 and 8 are one past the last skin and backpack. 1e39 is a proper double but lies
    // above the largest float, about 3.4e38, so narrowing it would not leave a finite play time.
    const Case cases[] = {
        {R"("level":0)", "level"},           {R"("level":-40)", "level"},
        {R"("currentSkin1":18)", "skin"},    {R"("currentSkin1":-2)", "skin"},
        {R"("currentBackpack":8)", "bag"},   {R"("currentBackpack":-9)", "bag"},
        {R"("playTime":1e39)", "time"},      {R"("playTime":-5)", "time"},
        {R"("numDailyReward":-1)", "count"}, {R"("killCount":-100)", "count"},
        {R"("level":2147483647)", "level"},  {R"("killCount":2147483647)", "count"},
        {R"("playTime":-1e300)", "time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        auto result = Read(UserSave(c.members));
        ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem;
        const UserData& user = result.data.user;
        // All checks run for each case, so the members a case does not name must pass with their
        // defaults.
        EXPECT_GE(user.level, 1);
        EXPECT_GE(static_cast<int>(user.currentSkin1), -1);
        EXPECT_LE(static_cast<int>(user.currentSkin1), 17);
        EXPECT_GE(static_cast<int>(user.currentBackpack), -1);
        EXPECT_LE(static_cast<int>(user.currentBackpack), 7);
        EXPECT_TRUE(std::isfinite(user.playTime));
        EXPECT_GE(user.playTime, 0);
        EXPECT_GE(user.numDailyReward, 0);
        EXPECT_GE(user.killCount, 0);
        // Headroom for the sums made of these: the next level, the kills of one more level.
        EXPECT_LE(user.level, GameDataJson::kMaxCounter);
        // The limit is 1000000000, as the kept value below shows. Two counters at the limit add up
        // to 2000000000, still under the int maximum of 2147483647.
        EXPECT_LE(user.killCount, GameDataJson::kMaxCounter);
    }
    // In-range values stay as they are.
    auto kept = Read(UserSave(R"("level":7,"currentSkin1":-1,"currentBackpack":7,"playTime":3.5,)"
                              R"("killCount":1000000000)"));
    EXPECT_EQ(kept.data.user.level, 7);
    // This count sits exactly on the limit and must not be lowered. The skin -1 and the backpack 7
    // are likewise ends of their ranges.
    EXPECT_EQ(kept.data.user.killCount, GameDataJson::kMaxCounter);
    EXPECT_EQ(kept.data.user.currentSkin1, Skin::None);
    EXPECT_EQ(kept.data.user.currentBackpack, BACKPACK::BACKPACK8);
    EXPECT_EQ(kept.data.user.playTime, 3.5f);
}

TEST_F(GameDataText, NameThatIsNotUtf8IsSavedWithReplacementCharacters) {
    GameData data;
    // C3 opens a two-byte sequence, but 28 is a plain parenthesis, so C3 and the lone FF are each
    // replaced while the parenthesis stays. The e is added separately, since right after the
    // escape it would be read as one more hex digit.
    data.user.name = std::string("Zo\xC3\x28\xFF") + "e";
    const std::string saved = GameDataJson::Write(data);
    auto result = Read(saved);
    ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem;
    EXPECT_EQ(result.data.user.name,
              "Zo\xEF\xBF\xBD(\xEF\xBF\xBD"
              "e");
    // The replaced name is proper UTF-8, so a second save changes nothing more.
    EXPECT_EQ(GameDataJson::Write(result.data), saved);
}

// instant + nudge held at the ends of int64 instead of overflowing.
std::int64_t SaturatingAdd(std::int64_t instant, std::int64_t nudge) {
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead. A sum can pass the
    // top only with a positive nudge and the bottom only with a negative one, so the sign picks
    // the end: the maximum plus 5 stays at the maximum.
    if (__builtin_add_overflow(instant, nudge, &sum))
        return nudge > 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// Random data of every member, as a long-running player could have it.
GameData RandomData(engine::Random& random) {
    // The calls below count on Range leaving out its upper end: integer(0, 2) is 0 or 1, and
    // integer(0, 10) stays within the ten pieces.
    auto integer = [&](int min, int max) { return random.Range(min, max); };
    auto text = [&] {
        // The quote, the backslash and the control characters need escaping in JSON. The
        // multi-byte characters are kept whole, so no name holds invalid bytes that saving would
        // replace.
        static const char* pieces[] = {"a", "Zo", "\xC3\xA9", "\"", "\\", "\n", "\xF0\x9F\x98\x80",
                                       " ", "7",  "\t"};
        std::string out;
        for (int count = integer(0, 6); count > 0; --count)
            out += pieces[integer(0, 10)];
        return out;
    };
    GameData data;
    UserData& user = data.user;
    user.money = integer(0, INT_MAX);
    user.level = integer(1, 100000);
    user.killCount = integer(0, 5000);
    user.colorRaceTrophyCount = integer(0, 300);
    user.challengeTrophyCount = integer(0, 300);
    user.name = text();
    user.lastFreeSpinTime = static_cast<long long>(random.NextUInt()) * integer(1, 3);
    user.lastDailyRewardClaim = static_cast<long long>(random.NextUInt());
    user.numSpin = integer(0, 1000);
    user.numDailyReward = integer(0, 1000);
    user.isConsentUpdated = integer(0, 2) == 1;
    // Covers -1 to 17, and the backpack -1 to 7, which are the values the reader leaves alone.
    user.currentSkin1 = static_cast<Skin>(integer(-1, 18));
    user.currentBackpack = static_cast<BACKPACK>(integer(-1, 8));
    for (int index = integer(0, 25); index > 0; --index)
        user.skinStatus1.push_back(integer(0, 2));
    for (int index = integer(0, 12); index > 0; --index)
        user.backPackStatus1.push_back(integer(0, 2));
    user.totalScoreOffset = integer(INT_MIN, INT_MAX);
    user.sessionPlayed = integer(0, 100000);
    // Random bits reach floats of very different sizes. Clearing the top bit drops the sign, since
    // a negative play time would be repaired on load and the text would differ. A pattern that is
    // infinite or not a number is swapped for an ordinary value for the same reason.
    std::uint32_t bits = random.NextUInt() & 0x7FFFFFFFu;
    float playTime;
    std::memcpy(&playTime, &bits, sizeof playTime);
    user.playTime = std::isfinite(playTime) ? playTime : random.Range(0.0f, 600.0f);
    // The subtraction spreads the instants to both sides of 1970, roughly from 1906 to 2042. The
    // offset must be the one Plus7 gives, or the second text would show the time in another zone.
    user.lastTimeLogOut = LocalDateTime{static_cast<std::int64_t>(random.NextUInt()) - 2000000000LL,
                                        integer(0, 10000000), kPlus7};
    // Draws outside 0 to 3 are clamped by the setter, so the text already holds the value the
    // reader would keep.
    user.SetKeyCount(integer(-5, 9));
    user.showChallengeTut = integer(0, 2) == 1;
    user.showArenaGuide = integer(0, 2) == 1;
    // Two draws may give the same key, the empty one included; the later value then replaces the
    // earlier and the map ends up shorter.
    for (int index = integer(0, 4); index > 0; --index)
        user.freeFirstTimeRewardMap[text()] = integer(0, 2) == 1;
    user.bestArenaKills = integer(0, 40);
    // Whole thousandths, from 0 to 199.999 seconds.
    user.bestColorRaceSeconds = static_cast<float>(integer(0, 200000)) / 1000;
    user.bestChallengeSeconds = static_cast<float>(integer(0, 200000)) / 1000;
    user.fewestChallengeLivesLost = integer(-1, 3);
    SettingData& setting = data.setting;
    setting.sound = integer(0, 2);
    setting.haptic = integer(0, 2) == 1;
    setting.highPerformance = integer(0, 3);
    setting.enablePn = integer(0, 2) == 1;
    setting.requestedPn = integer(0, 2) == 1;
    setting.musicVolume = static_cast<float>(integer(0, 11)) / 10;
    setting.effectsVolume = static_cast<float>(integer(0, 11)) / 10;
    setting.quality = integer(0, kQualityLevels);
    setting.joystickSize = kJoystickSizeMin + static_cast<float>(integer(0, 11)) / 10;
    setting.joystickFloating = integer(0, 2) == 1;
    setting.reduceMotion = integer(0, 2) == 1;
    // Left out about half the time, so an empty map is written as well.
    if (integer(0, 2) == 1)
        setting.androidPnIndexes[PushNotificationType::RemindComeback] = integer(INT_MIN, INT_MAX);
    return data;
}

TEST_F(GameDataText, SaveLoadSaveGivesTheSameTextForManyRandomPlayers) {
    // The fixed seed gives the same players on each run, so a failing sample comes back when the
    // test is repeated.
    engine::Random random(2026);
    for (int sample = 0; sample < 2000; ++sample) {
        const std::string first = GameDataJson::Write(RandomData(random));
        auto result = Read(first);
        ASSERT_EQ(result.status, GameDataJson::Status::Data) << result.problem << "\n" << first;
        ASSERT_EQ(GameDataJson::Write(result.data), first);
    }
}

// Whatever the clock and the counters say, the game never writes a save its
// own reader refuses: extreme instants, offsets, fractions and numbers, and
// random mixes of them, all read back as data and write back the same text.
TEST(GameDataJsonProperty, EverySaveTheGameWritesReadsBack) {
    using Limits64 = std::numeric_limits<std::int64_t>;
    // The ends of int64 come with their neighbours, and so do the first second of year 1 and the
    // last of year 9999 in UTC, each paired with the second just beyond it.
    const std::vector<std::int64_t> instants = {
        Limits64::min(), Limits64::min() + 1, -62'135'596'800,     -62'135'596'801, -1, 0, 1'767'225'600,
        253'402'300'799, 253'402'300'800,     Limits64::max() - 1, Limits64::max()};
    // Offsets of -1 and 1 seconds are no whole minutes, so the hh:mm form cannot state them
    // exactly.
    const std::vector<int> offsets = {std::numeric_limits<int>::min(),
                                      -14 * 3600 - 59 * 60,
                                      -1,
                                      0,
                                      1,
                                      14 * 3600,
                                      14 * 3600 + 59 * 60,
                                      15 * 3600,
                                      std::numeric_limits<int>::max()};
    // A second has 10000000 ticks, so 0 to 9999999 are proper fractions and the other values lie
    // outside.
    const std::vector<int> ticks = {-1, 0, 1, 9'999'999, 10'000'000, std::numeric_limits<int>::max()};
    const std::vector<int> ints = {std::numeric_limits<int>::min(), -1, 0, 1,
                                   std::numeric_limits<int>::max()};
    // JSON has no number for NaN or infinity, so the writer has to put something readable in their
    // place.
    const std::vector<float> floats = {std::nanf(""),
                                       INFINITY,
                                       -INFINITY,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       -0.0f,
                                       0.1f,
                                       1e30f};
    engine::Random random;
    random.Seed(14);
    auto pick = [&](const auto& values) { return values[random.Range(0, static_cast<int>(values.size()))]; };
    // Reads the text in three zones, since a time near the end of year 9999 or the start of year 1
    // can leave that span when moved to the reader's zone. The second text is only asked to be
    // readable, because repairs and the other zone may change it.
    auto check = [](const GameData& data) {
        const std::string text = GameDataJson::Write(data);
        for (int offset : {0, 14 * 3600, -12 * 3600}) {
            auto read = GameDataJson::Read(text, [offset](std::int64_t) { return offset; });
            ASSERT_EQ(read.status, GameDataJson::Status::Data) << read.problem << "\n" << text;
            const std::string again = GameDataJson::Write(read.data);
            EXPECT_EQ(GameDataJson::Read(again, [offset](std::int64_t) { return offset; }).status,
                      GameDataJson::Status::Data);
        }
    };
    // Tries all 99 pairs of instant and offset, which the random rounds below cannot promise to
    // do.
    for (std::int64_t instant : instants) {
        for (int offset : offsets) {
            SCOPED_TRACE(std::to_string(instant) + " at " + std::to_string(offset));
            GameData data;
            data.user.lastTimeLogOut = {instant, 0, offset};
            check(data);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        GameData data;
        const std::int64_t instant = pick(instants);
        // Up to a day either way, enough to carry an instant across a year limit. At the ends of
        // int64 the sum would overflow, hence SaturatingAdd.
        const std::int64_t nudge = random.Range(-86400, 86401);
        data.user.lastTimeLogOut = {SaturatingAdd(instant, nudge), pick(ticks), pick(offsets)};
        data.user.money = pick(ints);
        data.user.level = pick(ints);
        data.user.killCount = pick(ints);
        data.user.lastFreeSpinTime = pick(instants);
        data.user.lastDailyRewardClaim = pick(instants);
        data.user.playTime = pick(floats);
        // The int extremes name no skin, yet the text written from them must still be read as
        // data.
        data.user.currentSkin1 = static_cast<Skin>(pick(ints));
        data.user.skinStatus1 = {pick(ints), pick(ints)};
        data.setting.sound = pick(ints);
        check(data);
        // An ASSERT inside check leaves only that lambda, so the loop asks for failures itself and
        // stops instead of reporting more in the remaining rounds.
        if (::testing::Test::HasFailure())
            break;
    }
}

}  // namespace
}  // namespace game::testing
