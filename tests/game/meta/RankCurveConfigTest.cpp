/*
 * Checks the curve that links places in the ranking to kills, both as shipped and as parsed from
 * short texts. Load and Parse return either a config or an error that names the file, the field
 * and the problem. A valid config yields two curves, one for each direction, which have to undo
 * each other.
 */
#include "game/meta/RankCurveConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(RankCurveConfigTest, ShippedCurveSpansHundredsOfThousandsOfPlaces) {
    RankCurveConfig::ReadResult result = RankCurveConfig::Load();
    // The message is only built when the check fails, so the error is not touched after a
    // successful load.
    ASSERT_TRUE(result.config) << result.error->Message();
    const RankCurveConfig& curve = *result.config;
    EXPECT_EQ(curve.keys.front().place, 1);
    EXPECT_GE(curve.keys.back().place, 100'000);
    EXPECT_EQ(curve.keys.back().kills, 0);
    // Place 1 stays far beyond the top rank title (3,000 kills), so the top is never reached by accident.
    EXPECT_GT(curve.keys.front().kills, 30'000);
}

TEST(RankCurveConfigTest, KillsToPlaceIsTheMirrorOfPlaceToKills) {
    RankCurveConfig config = *RankCurveConfig::Load().config;
    engine::AnimationCurve toKill = config.RankToKillCurve();
    engine::AnimationCurve toRank = config.KillToRankCurve();
    for (float place : {1.0f, 2.0f, 7.5f, 150.0f, 4321.0f, 77'777.0f, 345'678.0f, 499'999.0f}) {
        SCOPED_TRACE(place);
        // The allowed error grows with the place, since floats get coarser for large values: about
        // 0.05 at place 1 and about 50 at place 499,999.
        EXPECT_NEAR(toRank.Evaluate(toKill.Evaluate(place)), place, place * 1e-4f + 0.05f);
    }
    // Between keys the kills fall in a straight line.
    EXPECT_FLOAT_EQ(toKill.Evaluate(2), (48000.0f + 41500.0f) / 2);
    // Outside the keys the ends hold: no place better than 1, none worse than the last.
    EXPECT_FLOAT_EQ(toRank.Evaluate(1e9f), 1);
    EXPECT_FLOAT_EQ(toRank.Evaluate(-5), 500'000);
}

TEST(RankCurveConfigTest, MalformedFilesNameTheFieldAndTheProblem) {
    struct Case {
        const char* text;
        const char* field;
        const char* problem;
    };
    // Each text breaks a rule, and the first problem found is the one reported: the text with
    // "extra" also has too few keys, but the unknown field is named. Places must start at 1 and
    // strictly rise, while kills must strictly fall and not go below 0; equal neighbours are
    // refused because the mirrored curve could not tell them apart. Noise has to be above 0, as
    // kills are later divided by it.
    const Case cases[] = {
        {"{\"keys\": [", "", ""},
        {R"({"noise": 1, "keys": [{"place": 1, "kills": 5}], "extra": 1})", "extra", "unknown field"},
        {R"({"noise": 1})", "keys", "missing"},
        {R"({"noise": 0, "keys": [{"place": 1, "kills": 5}, {"place": 2, "kills": 0}]})", "noise", "above 0"},
        {R"({"keys": [{"place": 1, "kills": 5}]})", "keys", "at least 2"},
        {R"({"keys": [{"place": 2, "kills": 5}, {"place": 3, "kills": 0}]})", "keys[0].place", "place 1"},
        {R"({"keys": [{"place": 1, "kills": 5}, {"place": 1, "kills": 0}]})", "keys[1].place", "rise"},
        {R"({"keys": [{"place": 1, "kills": 5}, {"place": 9, "kills": 5}]})", "keys[1].kills", "fall"},
        {R"({"keys": [{"place": 1, "kills": 5}, {"place": 9, "kills": -1}]})", "keys[1].kills", "at least 0"},
        {R"({"keys": [{"place": 1, "kills": 5}, {"place": 9}]})", "keys[1].kills", "missing"},
        {R"({"keys": [{"place": 1, "kills": "many"}, {"place": 9, "kills": 0}]})", "keys[0].kills",
         "integer"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        RankCurveConfig::ReadResult result = RankCurveConfig::Parse(test.text);
        ASSERT_FALSE(result.config);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->file, RankCurveConfig::kFile);
        EXPECT_EQ(result.error->field, test.field);
        // The unfinished text has an empty expected problem, which is found in any string, so that
        // case checks only the file and the empty field.
        EXPECT_NE(result.error->problem.find(test.problem), std::string::npos) << result.error->problem;
    }
}

TEST(RankCurveConfigTest, NoiseDefaultsWhenTheFileLeavesItOut) {
    // Two keys are the smallest list that is accepted, so leaving out the noise is the one thing
    // being tested.
    RankCurveConfig::ReadResult result =
        RankCurveConfig::Parse(R"({"keys": [{"place": 1, "kills": 9}, {"place": 4, "kills": 0}]})");
    ASSERT_TRUE(result.config);
    EXPECT_FLOAT_EQ(result.config->noise, 1.054321f);
}

}  // namespace
}  // namespace game
