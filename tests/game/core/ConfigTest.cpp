/*
 * Tests the game's content files and the look-ups that rest on them. The shipped files are loaded
 * and held to their tuned values; then copies of them, each with one thing spoilt, must be refused
 * with an error that tells where and why. The remaining tests change the configuration or the
 * user's data in memory and check level repetition, draws of locked items, screams, icons and the
 * clip played for a sound. They write to the objects directly, so no content check runs on what
 * they set.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "game/core/GameContent.h"
#include "game/util/Utils.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

using Json = nlohmann::json;

std::filesystem::path ShippedRoot() {
    auto root = ContentPaths::Root();
    EXPECT_TRUE(root);
    return *root;
}

TEST(ShippedContentTest, HoldsTheTunedGame) {
    auto loaded = GameContent::Load(ShippedRoot());
    // Stops the test on failure, since everything below reads through this content.
    ASSERT_TRUE(loaded.content) << loaded.error->Message();
    const GameContent& content = *loaded.content;

    EXPECT_EQ(content.gameSetting.gameName, "Knockabout");
    // A default-built VLGameSetting holds the values used when no file sets them, so a difference
    // proves that the shipped file brings its own.
    EXPECT_NE(content.gameSetting.packageName, VLGameSetting{}.packageName);
    EXPECT_NE(content.gameSetting.firebaseEventPrefix, VLGameSetting{}.firebaseEventPrefix);

    const GameConfig& config = content.gameCfg;
    EXPECT_EQ(config.UnlockSkinInterval, 5);
    EXPECT_TRUE(config.SizeMultiplier);
    EXPECT_FLOAT_EQ(config.SizeMultiplierRate, 1.1f);
    EXPECT_FLOAT_EQ(config.MaxSize, 1.5f);
    EXPECT_GT(config.PlayerSpeed, config.BotSpeed) << "the player can catch a bot";
    EXPECT_GT(config.freeSpinInterval, 0);
    EXPECT_GT(config.dailyRewardInterval, 0);
    ASSERT_FALSE(config.Ranks.empty());
    // A player without a kill must already have a rank.
    EXPECT_EQ(config.Ranks.front().KillRequire, 0);
    EXPECT_EQ(config.Ranks.back().Text, "Immortal");
    EXPECT_EQ(config.Ranks.back().KillRequire, 3000);
    bool gold = false;
    for (const auto& rank : config.Ranks)
        gold = gold || (rank.Text == "Gold I" && rank.KillRequire == 2000);
    EXPECT_TRUE(gold);
    EXPECT_GE(config.colorPlatformConfigs.size(), 4u);

    EXPECT_EQ(content.skins.size(), 18u);
    EXPECT_EQ(content.skins.front().ID, Skin::Default) << "the first skin is the one worn from the start";
    EXPECT_EQ(content.backpacks.size(), 8u);

    ASSERT_GE(content.levels.size(), 10u);
    std::set<MapType> maps;
    for (std::size_t index = 0; index < content.levels.size(); ++index) {
        maps.insert(content.levels[index].MapType);
        // Bots may stay equal from one level to the next but never become fewer. A flat list would
        // pass this, so the first and last levels are compared as well further down.
        if (index > 0) {
            EXPECT_GE(content.levels[index].BotAmount, content.levels[index - 1].BotAmount);
        }
    }
    // Equality works both ways: each of these four maps is used by some level, and no other map
    // is.
    EXPECT_EQ(maps, (std::set<MapType>{MapType::Square3X3, MapType::Square4X4, MapType::Hexagon3X3,
                                       MapType::Hexagon4X4}));
    EXPECT_LT(content.levels.front().BotAmount, content.levels.back().BotAmount);

    ASSERT_GE(content.themes.size(), 4u);
    for (const auto& theme : content.themes) {
        EXPECT_GE(theme->Stickers.size(), 6u) << theme->name;
        // A set keeps one of each, so six stickers with one picture used twice would leave five
        // entries and fail the size comparison.
        std::set<std::string> pictures;
        for (const auto& sticker : theme->Stickers)
            pictures.insert(sticker.Sprite);
        EXPECT_EQ(pictures.size(), theme->Stickers.size()) << theme->name << " repeats a sticker";
    }

    EXPECT_GE(content.names.size(), 200u);
    EXPECT_EQ(std::set<std::string>(content.names.begin(), content.names.end()).size(), content.names.size());
}

// A copy of the shipped content with one file changed.
class BrokenContent {
public:
    // The whole folder is copied because the loader takes a root and reads several files below it.
    // The shipped files themselves are never touched.
    BrokenContent() {
        std::filesystem::copy(ShippedRoot(), folder.path, std::filesystem::copy_options::recursive);
    }

    // Changes one place in a file and leaves the rest valid, so a refusal points at that change.
    // The file must exist and hold valid JSON, or the parse throws. The output stream is a
    // temporary that closes at the end of its statement, so the text is on disk before Load reads
    // it.
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        const auto path = folder.path / file;
        std::ifstream in(path);
        Json json = Json::parse(in);
        change(json);
        std::ofstream(path) << json.dump(2);
    }
    // Replaces the whole file with raw text, for faults that Edit cannot produce because it always
    // writes well-formed JSON.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(folder.path / file) << text;
    }
    void Remove(const std::string& file) { std::filesystem::remove(folder.path / file); }

    GameContent::LoadResult Load() const { return GameContent::Load(folder.path); }

    // Built before the constructor's body runs, so the copy has a folder to go to.
    TempFolder folder{"content"};
};

TEST(ContentValidationTest, BadFilesStopTheStartNamingFileAndField) {
    // The field is compared exactly, so an empty one demands an error that names no field. The
    // problem is only searched for within the error's text, so an empty one accepts any wording.
    struct Case {
        const char* label;
        std::function<void(BrokenContent&)> breakIt;
        const char* file;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"missing file", [](BrokenContent& c) { c.Remove("config/Levels.json"); }, "config/Levels.json", "",
         "missing file"},
        {"not JSON", [](BrokenContent& c) { c.Write("config/Skins.json", "{\"Skins\": ["); },
         "config/Skins.json", "", ""},
        {"wrong type",
         [](BrokenContent& c) { c.Edit("config/GameConfig.json", [](Json& j) { j["BotSpeed"] = "fast"; }); },
         "config/GameConfig.json", "BotSpeed", "must be a number"},
        {"number beyond the float range",
         [](BrokenContent& c) {
             // 1e300 is valid JSON and fits a double, but a float ends near 3.4e38.
             c.Edit("config/GameConfig.json", [](Json& j) { j["PlayerSpeed"] = 1e300; });
         },
         "config/GameConfig.json", "PlayerSpeed", "out of range"},
        {"wrong element type",
         [](BrokenContent& c) {
             // Indexes count from 0, so this is the fourth level. 2.5 is a number, yet a bot count
             // must be whole.
             c.Edit("config/Levels.json", [](Json& j) { j["Levels"][3]["BotAmount"] = 2.5; });
         },
         "config/Levels.json", "Levels[3].BotAmount", "must be an integer"},
        {"empty levels",
         [](BrokenContent& c) { c.Edit("config/Levels.json", [](Json& j) { j["Levels"] = Json::array(); }); },
         "config/Levels.json", "Levels", "at least one level"},
        {"zero interval",
         [](BrokenContent& c) {
             // Zero has the right type, so only the rule on the range can refuse it.
             c.Edit("config/GameConfig.json", [](Json& j) { j["UnlockSkinInterval"] = 0; });
         },
         "config/GameConfig.json", "UnlockSkinInterval", "at least 1"},
        {"negative interval",
         [](BrokenContent& c) {
             c.Edit("config/GameConfig.json", [](Json& j) { j["UnlockSkinInterval"] = -3; });
         },
         "config/GameConfig.json", "UnlockSkinInterval", "at least 1"},
        {"missing interval",
         [](BrokenContent& c) {
             // A field left out is an error; it is not quietly filled from a default.
             c.Edit("config/GameConfig.json", [](Json& j) { j.erase("UnlockSkinInterval"); });
         },
         "config/GameConfig.json", "UnlockSkinInterval", "missing"},
        {"duplicate sfx",
         [](BrokenContent& c) {
             // Relies on the shipped list having another Punch1 entry; the error must name index 4
             // and not that one.
             c.Edit("config/Sound.json", [](Json& j) { j["listSfx"][4]["typeSound"] = "Punch1"; });
         },
         "config/Sound.json", "listSfx[4].typeSound", "duplicate type Punch1"},
        {"no button clip",
         [](BrokenContent& c) { c.Edit("config/Sound.json", [](Json& j) { j["listSfx"].erase(0); }); },
         "config/Sound.json", "listSfx", "no Button clip"},
        {"unknown sound",
         [](BrokenContent& c) {
             c.Edit("config/Sound.json", [](Json& j) { j["listSfx"][2]["typeSound"] = "Moo"; });
         },
         "config/Sound.json", "listSfx[2].typeSound", "not a known name"},
        {"misspelt field",
         [](BrokenContent& c) {
             // The correctly spelt BotAmount stays in place, so the refusal is for the extra key
             // and not for a missing one.
             c.Edit("config/Levels.json", [](Json& j) { j["Levels"][0]["BotAmout"] = 3; });
         },
         "config/Levels.json", "Levels[0].BotAmout", "unknown field"},
        {"unknown theme",
         [](BrokenContent& c) {
             c.Edit("config/Levels.json", [](Json& j) { j["Levels"][1]["Theme"] = "Moon"; });
         },
         "config/Levels.json", "Levels[1].Theme", "\"Moon\""},
        {"bad fog color",
         [](BrokenContent& c) {
             c.Edit("config/Themes.json", [](Json& j) { j["Themes"][0]["FogColor"] = "green"; });
         },
         "config/Themes.json", "Themes[0].FogColor", "#RRGGBB"},
        {"repeated skin",
         [](BrokenContent& c) {
             c.Edit("config/Skins.json", [](Json& j) { j["Skins"][5]["ID"] = "Skin2"; });
         },
         "config/Skins.json", "Skins[5].ID", "repeats"},
        {"ranks out of order",
         [](BrokenContent& c) {
             // The first rank needs 0 kills, so 1 is not wrong in itself; it is too low only next
             // to the rank before it.
             c.Edit("config/GameConfig.json", [](Json& j) { j["Ranks"][2]["KillRequire"] = 1; });
         },
         "config/GameConfig.json", "Ranks[2].KillRequire", "previous rank"},
        {"no names", [](BrokenContent& c) { c.Write("Texts/NamesList.txt", "{\"names\": []}"); },
         "Texts/NamesList.txt", "names", "at least one name"},
        {"huge reminder",
         [](BrokenContent& c) {
             c.Edit("config/GameConfig.json", [](Json& j) { j["maxOfflineRemindMinute"] = 99999999; });
         },
         "config/GameConfig.json", "maxOfflineRemindMinute", "at most"},
        {"a text of a hundred kilobytes",
         [](BrokenContent& c) {
             c.Edit("config/Skins.json", [](Json& j) { j["Skins"][3]["Icon"] = std::string(100000, 'x'); });
         },
         "config/Skins.json", "Skins[3].Icon", "a text may hold"},
        {"a list of a hundred thousand entries",
         [](BrokenContent& c) {
             // The entries are plain numbers, not levels, yet the error names the list and not
             // Levels[0]: the length has to be checked before the elements.
             c.Edit("config/Levels.json", [](Json& j) { j["Levels"] = Json(std::vector<int>(100000, 0)); });
         },
         "config/Levels.json", "Levels", "a list may hold"},
        {"a name longer than a name tag",
         [](BrokenContent& c) {
             // The first name is fine, so the error must single out index 1.
             c.Write("Texts/NamesList.txt", "{\"names\": [\"Ana\", \"" + std::string(500, 'n') + "\"]}");
         },
         "Texts/NamesList.txt", "names[1]", "a name may hold"},
        {"deep nesting", [](BrokenContent& c) { c.Write("config/Ui.json", std::string(5000, '[')); },
         "config/Ui.json", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh copy for each case keeps one case's damage out of the next.
        BrokenContent content;
        c.breakIt(content);
        // A refusal must come back as a value. Even the 5000 open brackets of the last case may
        // not end in an exception or a crash.
        auto loaded = content.Load();
        ASSERT_FALSE(loaded.content);
        ASSERT_TRUE(loaded.error);
        const ContentError& error = *loaded.error;
        EXPECT_EQ(error.file, c.file);
        EXPECT_EQ(error.field, c.field);
        EXPECT_NE(error.problem.find(c.problem), std::string::npos) << error.problem;
        EXPECT_FALSE(error.problem.empty());
        EXPECT_NE(error.Message().find(c.file), std::string::npos);
    }
}

using ConfigManagerTest = CoreTest;

TEST_F(ConfigManagerTest, LevelsRepeatPastTheEndOfTheList) {
    ConfigManager* config = Singleton<ConfigManager>::Instance();
    config->Levels.resize(10);
    for (int index = 0; index < 10; ++index)
        config->Levels[static_cast<std::size_t>(index)].BotAmount = index + 1;
    // Levels count from 1 and wrap at the length of the list: level 23 of ten gives index (23 - 1)
    // % 10 = 2, which holds 3 bots. Level 20 gives index 9, the last entry, and not the first.
    const std::pair<int, int> cases[] = {{1, 1}, {10, 10}, {11, 1}, {20, 10}, {23, 3}};
    for (auto [level, bots] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(config->GetLevelConfig(level)->BotAmount, bots);
    }
    // With no levels there is nothing to wrap around, and the answer is null, which a caller has
    // to expect.
    config->Levels.clear();
    EXPECT_EQ(config->GetLevelConfig(3), nullptr);
}

TEST_F(ConfigManagerTest, LockedDrawsNameTheEmptyAnswerWhenAllIsUnlocked) {
    // The draws depend on the user's status lists, which belong to the manager, so it has to exist
    // before them.
    GameManager* manager = CreateGameManager();
    ConfigManager* config = Singleton<ConfigManager>::Instance();
    UserData& user = manager->data.user;
    // In both lists 1 means unlocked and 0 locked.
    user.skinStatus1.assign(19, 1);
    user.backPackStatus1.assign(9, 1);
    EXPECT_EQ(config->GetRandomLockedSkin(), Skin::Default);
    EXPECT_EQ(config->GetRandomLockedBackpack(), BACKPACK::NONE);

    // The two lists are indexed differently: skin entry 5 is Skin5, while backpack entry 2 is
    // BACKPACK3.
    user.skinStatus1[5] = 0;
    user.backPackStatus1[2] = 0;
    // With one item locked there is one right answer, and repeating the draw would expose a pick
    // that strays to an unlocked item.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(config->GetRandomLockedSkin(), Skin::Skin5);
        EXPECT_EQ(config->GetRandomLockedBackpack(), BACKPACK::BACKPACK3);
    }

    user.skinStatus1.assign(19, 0);
    user.skinStatus1[18] = 1;  // the entry past Skin17 means nothing
    std::set<Skin> drawn;
    // With even draws, the chance that a given skin never comes up is (17/18)^400, roughly one in
    // eight billion, so a full set is a fair demand.
    for (int draw = 0; draw < 400; ++draw)
        drawn.insert(config->GetRandomLockedSkin());
    EXPECT_EQ(drawn.size(), 18u);
}

TEST_F(ConfigManagerTest, ScreamsFollowTheSkin) {
    ConfigManager* config = Singleton<ConfigManager>::Instance();
    const std::set<TypeSound> boy{TypeSound::BoyScream1, TypeSound::BoyScream2, TypeSound::BoyScream3};
    const std::set<TypeSound> girl{TypeSound::GirlScream1, TypeSound::GirlScream2, TypeSound::GirlScream3};
    std::set<TypeSound> heardBoy, heardGirl;
    // Sixty draws from three screams miss a given one with a chance of (2/3)^60 if they are even.
    // Comparing whole sets also shows that no scream of the other kind slips in.
    for (int draw = 0; draw < 60; ++draw) {
        heardBoy.insert(config->GetSkinSound(Skin::Skin9));
        heardGirl.insert(config->GetSkinSound(Skin::Skin10));
    }
    EXPECT_EQ(heardBoy, boy);
    EXPECT_EQ(heardGirl, girl);
}

TEST_F(ConfigManagerTest, IconsComeFromTheFirstMatchingEntry) {
    ConfigManager* config = Singleton<ConfigManager>::Instance();
    // Two entries share an ID to show that the earlier one wins; a skin without an entry gives no
    // value. The backpack list is left as it was loaded.
    config->Skins = {{Skin::Skin3, "a"}, {Skin::Skin3, "b"}};
    EXPECT_EQ(config->GetSkinIcon(Skin::Skin3), "a");
    EXPECT_EQ(config->GetSkinIcon(Skin::Skin4), std::nullopt);
    EXPECT_EQ(config->GetBackpackIcon(BACKPACK::BACKPACK1), "backpack_1") << "shipped icons";
}

TEST(SoundConfigTest, TypesWithoutAClipPlayTheButtonClip) {
    SoundConfig sound;
    sound.listSfx = {Sfx(TypeSound::Button, "click"), Sfx(TypeSound::Win, "fanfare")};
    EXPECT_EQ(*sound.GetAudio(TypeSound::Win), "fanfare");
    // Boom has no entry here, so the Button clip answers. A shipped list without a Button clip
    // would be refused by the content check.
    EXPECT_EQ(*sound.GetAudio(TypeSound::Boom), "click");
    // The look-up was built by the calls above, so a later addition stays unseen. Whoever changes
    // listSfx after the first GetAudio must call ResetCache.
    sound.listSfx.push_back(Sfx(TypeSound::Boom, "bang"));
    EXPECT_EQ(*sound.GetAudio(TypeSound::Boom), "click") << "the look-up is kept until reset";
    sound.ResetCache();
    EXPECT_EQ(*sound.GetAudio(TypeSound::Boom), "bang");
    SoundConfig empty;
    // With no Button clip to fall back on the result is null, so it must be checked before it is
    // dereferenced.
    EXPECT_EQ(empty.GetAudio(TypeSound::Win), nullptr);
}

}  // namespace
}  // namespace game::testing
