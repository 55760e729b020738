/*
 * Loads the game's shipped content and runs CheckArenaContent over it. The content as it stands
 * must come back without a problem. A copy with one theme name replaced by "misspelt" must be
 * refused, and the problem must give the themes file, the path of the field and the bad name. The
 * parameters carry both the function that spoils the theme and the field path expected for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "game/arena/ArenaContent.h"
#include "game/util/ContentPaths.h"

namespace game::testing {
namespace {

// A failed load is recorded with EXPECT, which does not stop the test, and gives an empty
// GameContent, so callers must assert on the themes before they index them.
GameContent LoadShipped() {
    const auto root = ContentPaths::Root();
    EXPECT_TRUE(root.has_value());
    auto loaded = root ? GameContent::Load(*root) : GameContent::LoadResult{};
    EXPECT_TRUE(loaded.content.has_value()) << (loaded.error ? loaded.error->Message() : "");
    return loaded.content ? *loaded.content : GameContent{};
}

TEST(ArenaContentTest, TheShippedThemesNameOnlyWhatTheArenaHas) {
    const GameContent content = LoadShipped();
    ASSERT_FALSE(content.themes.empty());
    const auto problem = CheckArenaContent(content);
    EXPECT_FALSE(problem.has_value()) << problem->Message();
}

struct MisspeltCase {
    const char* what;
    std::function<void(ThemeConfig&)> spoil;
    const char* field;
};

void PrintTo(const MisspeltCase& misspelt, std::ostream* out) {
    *out << misspelt.what;
}

class MisspeltThemeTest : public ::testing::TestWithParam<MisspeltCase> {};

TEST_P(MisspeltThemeTest, IsRefusedNamingTheFileTheFieldAndTheName) {
    GameContent content = LoadShipped();
    ASSERT_GE(content.themes.size(), 2u);
    // The theme sits behind a shared pointer, so a copy is spoilt and put back in slot 1. The
    // indices of the expected path, such as Themes[1].Stickers[2], match this slot and the sticker
    // that the cases change.
    auto theme = std::make_shared<ThemeConfig>(*content.themes[1]);
    ASSERT_GE(theme->Stickers.size(), 3u);
    GetParam().spoil(*theme);
    content.themes[1] = theme;

    const auto problem = CheckArenaContent(content);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->file, GameContent::kThemesFile);
    EXPECT_EQ(problem->field, GetParam().field);
    EXPECT_NE(problem->Message().find("\"misspelt\""), std::string::npos) << problem->Message();
}

INSTANTIATE_TEST_SUITE_P(
    Names, MisspeltThemeTest,
    ::testing::Values(MisspeltCase{"scenery", [](ThemeConfig& theme) { theme.Background = "misspelt"; },
                                   "Themes[1].Background"},
                      MisspeltCase{"plate",
                                   [](ThemeConfig& theme) { theme.Stickers[2].Material = "misspelt"; },
                                   "Themes[1].Stickers[2].Material"},
                      MisspeltCase{"picture",
                                   [](ThemeConfig& theme) { theme.Stickers[2].Sprite = "misspelt"; },
                                   "Themes[1].Stickers[2].Sprite"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game::testing
