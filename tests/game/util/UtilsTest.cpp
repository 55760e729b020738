/*
 * Pins down the general helpers: number and time texts, random picks, list handling, delayed child
 * destruction, bar animations and the list of names. The group separator, the random generator and
 * the names are shared by the whole process, so tests set what they depend on, and those that
 * change the separator or the names put back the comma or leave the list empty. The tests that
 * need game objects build their own world and step it by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/util/Utils.h"

namespace game {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

TEST(UtilsNumbers, WholeNumbersGetGroupSeparators) {
    EXPECT_EQ(Utils::ToFormatString(1234567), "1,234,567");
    EXPECT_EQ(Utils::ToFormatString(0), "0");
    EXPECT_EQ(Utils::ToFormatString(999), "999");
    EXPECT_EQ(Utils::ToFormatString(1000), "1,000");
    EXPECT_EQ(Utils::ToFormatString(-1234), "-1,234");
    // INT_MIN has no positive counterpart in int, so dropping the sign by negating an int would
    // overflow.
    EXPECT_EQ(Utils::ToFormatString(INT_MIN), "-2,147,483,648");
    // This is 2^53 + 1, which a double cannot hold; a detour through double would change the last
    // digit.
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{9007199254740993}), "9,007,199,254,740,993");
}

TEST(UtilsNumbers, DoublesRoundHalvesAwayFromZero) {
    // 0.5 and 2.5 tell this rule from rounding to even, which would give 0 and 2. A small negative
    // that rounds to zero must lose its minus sign.
    const NumberCase cases[] = {
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-0.4, "0"},
        {1234.49, "1,234"},
        {1e15, "1,000,000,000,000,000"},
        {0.0, "0"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Utils::ToFormatString(value), text);
    }
}

TEST(UtilsNumbers, GroupSeparatorFollowsTheCulture) {
    Utils::SetGroupSeparator(" ");
    EXPECT_EQ(Utils::ToFormatString(1234), "1 234");
    // The separator is static, so the comma is put back for the tests that run later.
    Utils::SetGroupSeparator(",");
    EXPECT_EQ(Utils::ToFormatString(1234), "1,234");
}

TEST(UtilsTime, RemainingTimeTexts) {
    // Nothing is shown for zero or less. From a minute on, minutes and seconds have two digits;
    // from an hour on, the seconds are dropped, so 3661 gives "1h 01m". Hours do not roll over
    // into days: 90000 / 3600 = 25.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, ""},        {0, ""},           {1, "1s"},        {59, "59s"},      {60, "01m 00s"},
        {61, "01m 01s"}, {3599, "59m 59s"}, {3600, "1h 00m"}, {3661, "1h 01m"}, {90000, "25h 00m"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(Utils::ToTimeFormat(seconds), text);
        EXPECT_EQ(Utils::ToTimeFormat(static_cast<int>(seconds)), text);
    }
}

TEST(UtilsRandom, EmptySequencesGiveTheDefaultValue) {
    EXPECT_EQ(Utils::PickRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::PickRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::GetLast(std::vector<int>{}), 0);
    // Asking for several elements of an empty list gives an empty list, not default values.
    EXPECT_TRUE(Utils::PickRandom(std::vector<int>{}, 3).empty());
}

TEST(UtilsRandom, PicksCoverEveryElementAndShuffleIsAPermutation) {
    // A fixed seed makes the 200 draws repeatable, so the coverage check cannot fail by chance
    // from run to run.
    engine::Random::Shared().Seed(7);
    const std::vector<int> values{1, 2, 3, 4, 5};
    std::set<int> picked;
    std::set<int> got;
    for (int draw = 0; draw < 200; ++draw) {
        picked.insert(Utils::PickRandom(values));
        got.insert(Utils::GetRandom(values));
    }
    EXPECT_EQ(picked.size(), values.size());
    EXPECT_EQ(got.size(), values.size());
    auto shuffled = Utils::Shuffle(values);
    // Sorting undoes the order, so equality shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, values);
    EXPECT_EQ(Utils::PickRandom(values, 2).size(), 2u);
    // A count above the size is capped: asking for 9 of 5 gives 5.
    EXPECT_EQ(Utils::PickRandom(values, 9).size(), values.size());
}

TEST(UtilsRandom, SameSeedSameDraws) {
    const std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::Shared().Seed(99);
    auto first = Utils::Shuffle(values);
    // The first shuffle has moved the shared generator on, so it must be seeded again to repeat
    // the order.
    engine::Random::Shared().Seed(99);
    EXPECT_EQ(Utils::Shuffle(values), first);
}

TEST(UtilsLists, HelpersOnMissingAndFullCollections) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> some{4, 5, 6};
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(missing));
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(Utils::CheckIsNullOrEmpty(&some));
    EXPECT_EQ(Utils::GetLast(some), 6);
    auto copy = Utils::Clone(some);
    // Changing the clone must leave the source at three elements, which shows that they share no
    // storage.
    copy.push_back(7);
    EXPECT_EQ(some.size(), 3u);
}

TEST(UtilsLists, DestroyChildrenRemovesEveryChildAtTheEndOfTheFrame) {
    engine::World world;
    engine::GameObject* parent = world.CreateGameObject("parent");
    for (int index = 0; index < 3; ++index)
        world.CreateGameObject("child", &parent->transform());
    Utils::DestroyChildren(&parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 3) << "destruction waits for the end of the frame";
    world.StepFrame();
    EXPECT_EQ(parent->transform().childCount(), 0);
    // Has no check of its own; a null parent just has to be accepted.
    Utils::DestroyChildren(nullptr);
}

TEST(UtilsProgressBars, FillStartsWhereToldAndWidthKeepsTheHeight) {
    engine::World world;
    engine::GameObject* bar = world.CreateGameObject("bar");
    auto* rect = bar->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(engine::Vec2(300, 40));
    auto* image = bar->AddComponent<engine::ui::Image>();
    // The fill jumps to its start value of 0.2 within the call, while the width sets out from the
    // 300 it already has.
    Utils::ChangeImageFill(*image, 0.2f, 0.8f, 1.0f);
    Utils::ChangeImageWidth(*rect, 600, 1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    for (int frame = 0; frame < 30; ++frame)
        world.StepFrame(1.0 / 60.0);
    // After 30 frames, half the second has passed. An even pace would stand at 0.2 + 0.6 × 0.5 =
    // 0.5, so anything above that shows the easing.
    EXPECT_GT(image->fillAmount(), 0.5f) << "eased out: past the middle at half time";
    EXPECT_LT(image->fillAmount(), 0.8f);
    // Brings the total to 70 frames, about 1.17 s, so both animations have ended.
    for (int frame = 0; frame < 40; ++frame)
        world.StepFrame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 600);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 40);
}

TEST(UtilsNames, RankWrapsAroundTheList) {
    Utils::SetNames({"Ann", "Bob", "Cid"});
    EXPECT_EQ(Utils::GetNameByRank(0), "Ann");
    EXPECT_EQ(Utils::GetNameByRank(3), "Ann");
    EXPECT_EQ(Utils::GetNameByRank(5), "Cid");
    // In C++ -1 % 3 is -1, so a plain remainder would be no valid index; the rank must wrap to the
    // last name.
    EXPECT_EQ(Utils::GetNameByRank(-1), "Cid");
    std::set<std::string> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(Utils::GetRandomName());
    EXPECT_EQ(drawn.size(), 3u);
    // With an empty list there is nothing to wrap by, and a remainder by zero would be undefined,
    // so both calls give an empty string.
    Utils::SetNames({});
    EXPECT_EQ(Utils::GetNameByRank(4), "");
    EXPECT_EQ(Utils::GetRandomName(), "");
}

TEST(UtilsNames, NamesListTextIsCheckedWithAReason) {
    // The second text is only a fragment that the reason must contain. For a wrong entry, the
    // reason names its position, counted from zero.
    const std::pair<const char*, const char*> bad[] = {
        {"", "not valid JSON"},
        {"[\"a\"]", "expected an object"},
        {"{}", "\"names\" is missing"},
        {"{\"names\": \"a\"}", "must be an array"},
        {"{\"names\": [\"a\", 3]}", "names[1]"},
    };
    for (const auto& [text, reason] : bad) {
        SCOPED_TRACE(text);
        std::string problem;
        EXPECT_FALSE(Utils::ParseNamesList(text, &problem));
        EXPECT_NE(problem.find(reason), std::string::npos) << problem;
    }
    // Keys other than "names" are ignored, and the problem text may be left out by a caller that
    // does not need it.
    auto good = Utils::ParseNamesList(R"({"names": ["Ann", "Bob"], "extra": 1})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->names, (std::vector<std::string>{"Ann", "Bob"}));
}

}  // namespace
}  // namespace game
