/*
 * Checks how the row of daily prizes is read: Load() for the shipped one, Parse() for JSON text
 * given inline. A read result holds either a config or an error, so a test first asserts which of
 * the two is there and only then looks inside. Refusals are compared by the path of the offending
 * field, which makes that path part of the contract.
 */
#include "game/meta/DailyPrizesConfig.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(DailyPrizesConfigTest, TheShippedRowRises) {
    DailyPrizesConfig::ReadResult shipped = DailyPrizesConfig::Load();
    // The streamed message is evaluated only when the assertion fails, so the error is not
    // dereferenced when a config is there.
    ASSERT_TRUE(shipped.config) << shipped.error->Message();
    const auto& prizes = shipped.config->prizes;
    ASSERT_EQ(prizes.size(), 6u);
    // Starts at 1 because each day is compared with the one before; equal neighbours fail too.
    for (std::size_t day = 1; day < prizes.size(); ++day)
        EXPECT_GT(prizes[day].coins, prizes[day - 1].coins);
}

TEST(DailyPrizesConfigTest, ReadsCoinsAndSkins) {
    auto read = DailyPrizesConfig::Parse(
        R"({"prizes": [{"coins": 1}, {"coins": 2}, {"skin": "Skin4"}, {"coins": 4}, {"coins": 5}, {"coins": 6}]})");
    ASSERT_TRUE(read.config) << read.error->Message();
    EXPECT_EQ(read.config->prizes[2].type, ITEM_TYPE::SKIN);
    EXPECT_EQ(read.config->prizes[2].skin, Skin::Skin4);
    EXPECT_EQ(read.config->prizes[5].coins, 6);
}

TEST(DailyPrizesConfigTest, RefusesABadFileNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Paths count from 0, so the sixth prize is prizes[5]. A lone valid entry is refused as
    // "prizes" for its count, while a lone empty entry is refused as "prizes[0]": a bad entry is
    // reported ahead of a wrong count.
    const Case cases[] = {
        {R"({"prizes": [{"coins": 1}]})", "prizes"},
        {R"({"prizes": [{"coins": 1}, {"coins": 2}, {"coins": 3}, {"coins": 4}, {"coins": 5}, {"coins": 0}]})",
         "prizes[5].coins"},
        {R"({"prizes": [{"coins": 1, "skin": "Skin1"}]})", "prizes[0]"},
        {R"({"prizes": [{}]})", "prizes[0]"},
        {R"({"prizes": [{"skin": "Skin99"}]})", "prizes[0].skin"},
        {R"({"prizes": [{"skin": "None"}]})", "prizes[0].skin"},
        {R"({"prizes": [{"gems": 5}]})", "prizes[0].gems"},
        {R"({})", "prizes"},
        {R"([1, 2])", ""},
        {"not json", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        auto read = DailyPrizesConfig::Parse(test.text);
        ASSERT_FALSE(read.config);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->field, test.field);
        EXPECT_EQ(read.error->file, DailyPrizesConfig::kFile);
    }
}

}  // namespace
}  // namespace game::testing
