/*
 * Checks the race's configuration in two stages: reading the track file's text, and testing a
 * track against the list of colors. The shipped content must pass both. The refusals are tables in
 * which each case spoils one thing, and the error has to name the file and, where the case gives
 * one, the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/colorrace/ColorRaceTrack.h"
#include "game/core/GameContent.h"

namespace game {
namespace {

// The valid starting list: names and symbols all differ, and each case below breaks one entry of a
// fresh copy.
std::vector<ColorPlatformConfig> FourColors() {
    return {{"YELLOW", "race_yellow", {}, "star"},
            {"GREEN", "race_green", {}, "triangle"},
            {"RED", "race_red", {}, "circle"},
            {"PURPLE", "race_purple", {}, "cross"}};
}

TEST(RaceContentTest, TheShippedTrackAndColorsPass) {
    ASSERT_FALSE(ShippedContent::LoadFromContentPaths());
    const auto problem = CheckColorRaceContent(ShippedContent::Get());
    // The streamed message is evaluated only when the expectation fails, so the problem is read
    // only when there is one.
    EXPECT_FALSE(problem) << problem->Message();
    const ColorRaceTrack::ReadResult shipped = ColorRaceTrack::Load();
    ASSERT_TRUE(shipped.track);
    EXPECT_GE(shipped.track->botSpawns.size(), 6u) << "a field of bots";
    EXPECT_GE(shipped.track->GridLength(), 90) << "a race of about a minute";
}

TEST(RaceContentTest, ColorsTheRaceCannotShowStopTheStartNamingTheFileAndField) {
    // A track that passes: platforms of 3 just fit cells of 3 by 3.
    ColorRaceTrack track;
    track.grid = {5, 30, 3, 3};
    track.platformSize = 3;
    struct Case {
        const char* label;
        std::function<void(ColorRaceTrack&, std::vector<ColorPlatformConfig>&)> spoil;
        const char* file;
        const char* field;
    };
    const Case cases[] = {
        {"a grid too short for every color to come up",
         [](ColorRaceTrack& spoilt, auto&) {
             // One column of four rows makes four platforms for four colors, so a single repeat
             // leaves a color out. The error is laid on the rows.
             spoilt.grid = {1, 4, 3, 3};
             spoilt.maxRowBetweenSameColor = 2;
         },
         "config/ColorRaceTrack.json", "grid.rows"},
        {"an unknown material", [](auto&, auto& colors) { colors[1].material = "race_gold"; },
         "config/ColorPlatform.json", "colorPlatformConfigs[1].material"},
        {"an unknown symbol", [](auto&, auto& colors) { colors[2].symbol = "smiley"; },
         "config/ColorPlatform.json", "colorPlatformConfigs[2].symbol"},
        {"two colors with one symbol", [](auto&, auto& colors) { colors[3].symbol = "star"; },
         "config/ColorPlatform.json", "colorPlatformConfigs[3].symbol"},
        {"two colors with one name", [](auto&, auto& colors) { colors[1].colorName = "YELLOW"; },
         "config/ColorPlatform.json", "colorPlatformConfigs[1].colorName"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        ColorRaceTrack spoilt = track;
        std::vector<ColorPlatformConfig> colors = FourColors();
        // The unspoilt pair is checked first, so a refusal afterwards can only come from the
        // case's own change.
        EXPECT_FALSE(CheckColorRaceContent(spoilt, colors));
        test.spoil(spoilt, colors);
        const auto problem = CheckColorRaceContent(spoilt, colors);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->file, test.file);
        EXPECT_EQ(problem->field, test.field);
    }
}

TEST(RaceContentTest, ABrokenTrackFileIsRefusedWithItsField) {
    const std::string good =
        R"({"grid": {"columns": 5, "rows": 20, "columnSize": 3.3, "rowSize": 3.3}, "platformSize": 3,
            "startLength": 9, "playerSpawn": [0, -4], "botSpawns": [[-3, -3], [3, -3]]})";
    ASSERT_TRUE(ColorRaceTrack::Parse(good).track) << ColorRaceTrack::Parse(good).error->Message();
    // Apart from the unfinished last text, these are well-formed JSON with one bad or absent
    // value. In the first, for example, a platform of 3 does not fit a column of 2.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"grid": {"columns": 5, "rows": 20, "columnSize": 2, "rowSize": 3.3}, "platformSize": 3})",
         "platformSize"},
        {R"({"grid": {"columns": 0, "rows": 20, "columnSize": 3, "rowSize": 3}})", "grid.columns"},
        {R"({"platformSize": 3})", "grid"},
        {R"({"grid": {"columns": 5, "rows": 20, "columnSize": 3.3, "rowSize": 3.3}, "botSpawns": [[0, 5]]})",
         "botSpawns[0]"},
        {R"({"grid": {"columns": 5, "rows": 20, "columnSize": 3.3, "rowSize": 3.3}, "playerSpawn": [0]})",
         "playerSpawn"},
        {R"({"grid": {"columns": 5, "rows": 20, "columnSize": 3.3, "rowSize": 3.3}, "laps": 3})", ""},
        {R"({"grid": )", ""},
    };
    for (const auto& [text, field] : cases) {
        SCOPED_TRACE(text);
        const ColorRaceTrack::ReadResult read = ColorRaceTrack::Parse(text);
        EXPECT_FALSE(read.track);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->file, "config/ColorRaceTrack.json");
        // An empty field in the table makes no claim about the error's field; for those cases only
        // the refusal and the file name count.
        if (!field.empty()) {
            EXPECT_EQ(read.error->field, field);
        }
    }
}

}  // namespace
}  // namespace game
