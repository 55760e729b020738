/*
 * Loads the content files into one GameContent and keeps the copy that the game uses. Each file is
 * read under a size limit, parsed, and given to its own reader function, which fills a part of the
 * content and records a problem in a ContentReader. The first file with a problem ends the load,
 * and no partly filled content leaves Load. Themes have to be read before levels, which refer to
 * them by name. ShippedContent loads on the first Get and shares one state with Install and the
 * registered reset; after a failed load it hands out default content.
 */
#include "game/core/GameContent.h"

#include "engine/core/ShippedFiles.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/util/ContentPaths.h"
#include "game/util/JsonText.h"
#include "game/util/Utils.h"

#include <climits>
#include <map>

namespace game {

namespace {

using Json = nlohmann::json;

// Used twice: maxBytes limits how much is read from disk, and the whole set is then passed to the
// parser.
constexpr JsonLimits kContentLimits{1024 * 1024, 32};
constexpr float kMaxFloat = 1e9f;
// Counted in bytes, not characters: with three UTF-8 bytes per character, 21 characters fit (63
// bytes) and 22 do not (66).
constexpr std::size_t kMaxNameBytes = 64;

// The parsed root object of one content file, or the error in reader.
std::optional<Json> ReadFile(const std::filesystem::path& root, ContentReader& reader) {
    const auto path = root / reader.file();
    auto file = engine::ShippedFiles::Read(path, kContentLimits.maxBytes);
    // Each failure is recorded in reader before the empty return, so callers need no message of
    // their own. The empty field name marks a problem of the file as a whole.
    switch (file.problem) {
        case engine::FileText::Problem::None:
            break;
        case engine::FileText::Problem::Missing:
            reader.Fail("", "missing file (looked for " + path.string() + ")");
            return std::nullopt;
        case engine::FileText::Problem::TooLarge:
            reader.Fail("", "file is larger than " + std::to_string(kContentLimits.maxBytes) + " bytes");
            return std::nullopt;
        case engine::FileText::Problem::Unreadable:
            reader.Fail("", "cannot read " + path.string());
            return std::nullopt;
    }
    auto parsed = JsonText::Parse(file.text, kContentLimits);
    if (!parsed) {
        reader.Fail("", parsed.problem);
        return std::nullopt;
    }
    return std::move(*parsed.value);
}

// The names passed to Object and the reads below cover the same members; a new setting has to be
// added to both.
void ReadGameSetting(const Json& root, ContentReader& read, VLGameSetting& setting) {
    if (!read.Object(root, "",
                     {"gameName", "packageName", "gameVersion", "bundleVersion", "buildVersion", "appstoreId",
                      "interId", "rewardId", "bannerId", "admobAndroidId", "admobBannerIds", "aoaListIds",
                      "firebaseEventPrefix"})) {
        return;
    }
    read.String(root, "", "gameName", setting.gameName);
    read.String(root, "", "packageName", setting.packageName);
    read.String(root, "", "gameVersion", setting.gameVersion);
    read.Int(root, "", "bundleVersion", setting.bundleVersion, 0, INT_MAX);
    read.Int(root, "", "buildVersion", setting.buildVersion, 0, INT_MAX);
    read.String(root, "", "appstoreId", setting.appstoreId);
    read.String(root, "", "interId", setting.interId);
    read.String(root, "", "rewardId", setting.rewardId);
    read.String(root, "", "bannerId", setting.bannerId);
    read.String(root, "", "admobAndroidId", setting.admobAndroidId);
    read.StringList(root, "", "admobBannerIds", setting.admobBannerIds);
    read.StringList(root, "", "aoaListIds", setting.aoaListIds);
    read.String(root, "", "firebaseEventPrefix", setting.firebaseEventPrefix);
    // The Ok test keeps this message from following an earlier problem in the same file.
    if (read.Ok() && setting.firebaseEventPrefix.empty())
        read.Fail("firebaseEventPrefix", "must not be empty");
}

// path is the place of value within the file and goes along with each read. freeSpinInterval
// exists both here and at the root, so an error about it is only clear together with its path.
void ReadExtraFeatures(const Json& value, const std::string& path, ContentReader& read,
                       ExtraFeatureConfig& extra) {
    if (!read.Object(
            value, path,
            {"onlineRewardInterval", "onlineRewardValue", "freeSpinInterval", "luckyWheelCoinRewardValues",
             "chestRoomCoinRewardValues", "dailyRewardCoinRewardValues", "nameList", "tierConfigs",
             "tierConfigPath", "rankToScoreCurve", "minDecreaseRankOfflineTime", "decreaseRankTimeInterval",
             "decreaseRankScoreOffset"})) {
        return;
    }
    read.Int(value, path, "onlineRewardInterval", extra.onlineRewardInterval, 0, INT_MAX);
    read.Int(value, path, "onlineRewardValue", extra.onlineRewardValue, 0, INT_MAX);
    read.Int(value, path, "freeSpinInterval", extra.freeSpinInterval, 0, INT_MAX);
    read.IntList(value, path, "luckyWheelCoinRewardValues", extra.luckyWheelCoinRewardValues, 0, INT_MAX);
    read.IntList(value, path, "chestRoomCoinRewardValues", extra.chestRoomCoinRewardValues, 0, INT_MAX);
    read.IntList(value, path, "dailyRewardCoinRewardValues", extra.dailyRewardCoinRewardValues, 0, INT_MAX);
    read.String(value, path, "nameList", extra.nameList);
    read.Array(value, path, "tierConfigs", [&](const Json& element, const std::string& field) {
        TierConfig tier;
        // The return leaves only this element's callback, not ReadExtraFeatures.
        if (!read.Object(element, field,
                         {"tierName", "scoreRequire", "icon", "rewardType", "coinRewardValue"}))
            return;
        read.String(element, field, "tierName", tier.tierName);
        read.Int(element, field, "scoreRequire", tier.scoreRequire, 0, INT_MAX);
        read.String(element, field, "icon", tier.icon);
        // RewardType has no functions in EnumNames.cpp, so its two names are matched on the spot;
        // any other name gives none.
        read.EnumName<RewardType>(element, field, "rewardType", tier.rewardType,
                                  [](std::string_view name) -> std::optional<RewardType> {
                                      if (name == "Coin")
                                          return RewardType::Coin;
                                      if (name == "Gift")
                                          return RewardType::Gift;
                                      return std::nullopt;
                                  });
        read.Int(element, field, "coinRewardValue", tier.coinRewardValue, 0, INT_MAX);
        // A tier with a bad member is still appended. It does not get out, because Load drops the
        // whole content once the reader holds an error.
        extra.tierConfigs.push_back(tier);
    });
    read.String(value, path, "tierConfigPath", extra.tierConfigPath);
    read.Array(value, path, "rankToScoreCurve", [&](const Json& element, const std::string& field) {
        CurveKey key;
        if (!read.Object(element, field, {"time", "value"}))
            return;
        read.Float(element, field, "time", key.time, -kMaxFloat, kMaxFloat);
        read.Float(element, field, "value", key.value, -kMaxFloat, kMaxFloat);
        extra.rankToScoreCurve.push_back(key);
    });
    read.Int(value, path, "minDecreaseRankOfflineTime", extra.minDecreaseRankOfflineTime, 0, INT_MAX);
    read.Int(value, path, "decreaseRankTimeInterval", extra.decreaseRankTimeInterval, 0, INT_MAX);
    read.Int(value, path, "decreaseRankScoreOffset", extra.decreaseRankScoreOffset, 0, INT_MAX);
}

// config.colorPlatformConfigs is not filled here: ReadColorPlatforms adds it to the same
// GameConfig from a file of its own.
void ReadGameConfig(const Json& root, ContentReader& read, GameConfig& config) {
    if (!read.Object(root, "",
                     {"extraFeatureConfig", "maxOfflineRemindMinute", "PlayerSpeed", "BotSpeed",
                      "ColorRaceBotSpeed", "UnlockSkinInterval", "freeSpinInterval", "dailyRewardInterval",
                      "Ranks", "SizeMultiplier", "SizeMultiplierRate", "MaxSize"})) {
        return;
    }
    // The Has test must come first, because operator[] on a const nlohmann::json has undefined
    // behavior for a key that is not there.
    if (ContentReader::Has(root, "extraFeatureConfig")) {
        ReadExtraFeatures(root["extraFeatureConfig"], "extraFeatureConfig", read, config.extraFeatureConfig);
    }
    // The reminder delay is minutes * 60 + 1800 seconds and must stay an int.
    read.Int(root, "", "maxOfflineRemindMinute", config.maxOfflineRemindMinute, 0, (INT_MAX - 1800) / 60);
    read.Float(root, "", "PlayerSpeed", config.PlayerSpeed, 0, 1000);
    read.Float(root, "", "BotSpeed", config.BotSpeed, 0, 1000);
    read.Float(root, "", "ColorRaceBotSpeed", config.ColorRaceBotSpeed, 0, 1000);
    // The default in GameConfig is 0, which lies outside the range demanded below, so a missing
    // member has to be an error instead of keeping the default.
    if (read.Ok() && !ContentReader::Has(root, "UnlockSkinInterval")) {
        read.Fail("UnlockSkinInterval", "is missing (a positive number of levels is needed)");
    }
    read.Int(root, "", "UnlockSkinInterval", config.UnlockSkinInterval, 1, 100000);
    // Both intervals are in seconds and may span at most 365 days: 365 * 86400 = 31536000.
    read.Long(root, "", "freeSpinInterval", config.freeSpinInterval, 0, 365LL * 86400);
    read.Long(root, "", "dailyRewardInterval", config.dailyRewardInterval, 0, 365LL * 86400);
    read.Array(root, "", "Ranks", [&](const Json& element, const std::string& field) {
        GameConfig::Rank rank;
        if (!read.Object(element, field, {"Text", "KillRequire", "Icon"}))
            return;
        read.String(element, field, "Text", rank.Text);
        read.Int(element, field, "KillRequire", rank.KillRequire, 0, INT_MAX);
        read.String(element, field, "Icon", rank.Icon);
        // Keeps Ranks ascending, which picking the last rank at or below the player's kills
        // depends on. Equal values pass: 0, 10, 10 is accepted, while 0, 10, 5 fails at the third
        // rank, whose 5 is below 10.
        if (read.Ok() && !config.Ranks.empty() && rank.KillRequire < config.Ranks.back().KillRequire) {
            read.Fail(field + ".KillRequire", "must not be below the previous rank's " +
                                                  std::to_string(config.Ranks.back().KillRequire));
        }
        config.Ranks.push_back(rank);
    });
    read.Bool(root, "", "SizeMultiplier", config.SizeMultiplier);
    read.Float(root, "", "SizeMultiplierRate", config.SizeMultiplierRate, 0, 100);
    read.Float(root, "", "MaxSize", config.MaxSize, 0, 100);
}

void ReadColorPlatforms(const Json& root, ContentReader& read, std::vector<ColorPlatformConfig>& colors) {
    if (!read.Object(root, "", {"colorPlatformConfigs"}))
        return;
    std::size_t count =
        read.Array(root, "", "colorPlatformConfigs", [&](const Json& element, const std::string& field) {
            ColorPlatformConfig color;
            if (!read.Object(element, field, {"colorName", "material", "color", "symbol"}))
                return;
            read.String(element, field, "colorName", color.colorName);
            read.String(element, field, "material", color.material);
            read.Color(element, field, "color", color.color);
            read.String(element, field, "symbol", color.symbol);
            if (read.Ok() && color.colorName.empty())
                read.Fail(field + ".colorName", "must not be empty");
            if (read.Ok() && color.symbol.empty())
                read.Fail(field + ".symbol", "must name the color's symbol");
            colors.push_back(color);
        });
    // Waits for Ok, so that a bad entry is reported as such and not as a list that is too short.
    if (read.Ok() && count < 2)
        read.Fail("colorPlatformConfigs", "must hold at least two colors");
}

void ReadThemes(const Json& root, ContentReader& read,
                std::vector<std::shared_ptr<const ThemeConfig>>& themes) {
    if (!read.Object(root, "", {"Themes"}))
        return;
    std::size_t count = read.Array(root, "", "Themes", [&](const Json& element, const std::string& field) {
        // Filled through a mutable pointer and stored as a pointer to const: once it is in themes,
        // the theme can no longer be changed through the list or through the levels that share it.
        auto theme = std::make_shared<ThemeConfig>();
        if (!read.Object(element, field, {"name", "Stickers", "Background", "FogColor", "Icon"}))
            return;
        read.String(element, field, "name", theme->name);
        std::size_t stickers =
            read.Array(element, field, "Stickers", [&](const Json& item, const std::string& itemField) {
                ThemeConfig::Sticker sticker;
                if (!read.Object(item, itemField, {"Material", "Sprite"}))
                    return;
                read.String(item, itemField, "Material", sticker.Material);
                read.String(item, itemField, "Sprite", sticker.Sprite);
                theme->Stickers.push_back(sticker);
            });
        read.String(element, field, "Background", theme->Background);
        read.Color(element, field, "FogColor", theme->FogColor);
        read.String(element, field, "Icon", theme->Icon);
        // The checks below judge the values just read, so they run only when the reads went well;
        // otherwise an empty name could hide the real problem.
        if (!read.Ok())
            return;
        if (theme->name.empty())
            return read.Fail(field + ".name", "must not be empty");
        // Names must be unique because a level finds its theme by name alone. Only themes already
        // accepted are compared, so the later of two equal names gets the error.
        for (const auto& other : themes) {
            if (other->name == theme->name)
                return read.Fail(field + ".name", "\"" + theme->name + "\" is used twice");
        }
        if (stickers == 0)
            return read.Fail(field + ".Stickers", "must hold at least one sticker");
        themes.push_back(std::move(theme));
    });
    if (read.Ok() && count == 0)
        read.Fail("Themes", "must hold at least one theme");
}

// Needs the finished list of themes: each level's theme name is turned into a pointer here, so
// nothing has to search for it later.
void ReadLevels(const Json& root, ContentReader& read,
                const std::vector<std::shared_ptr<const ThemeConfig>>& themes,
                std::vector<LevelConfig>& levels) {
    if (!read.Object(root, "", {"Levels"}))
        return;
    // Tells a file without the list apart from one whose list is empty, which is reported at the
    // end.
    if (!ContentReader::Has(root, "Levels"))
        return read.Fail("Levels", "is missing");
    read.Array(root, "", "Levels", [&](const Json& element, const std::string& field) {
        LevelConfig level;
        std::string themeName;
        if (!read.Object(element, field, {"MapType", "BotAmount", "Theme"}))
            return;
        read.EnumName(element, field, "MapType", level.MapType, &MapTypeFromName);
        read.Int(element, field, "BotAmount", level.BotAmount, 1, 64);
        read.String(element, field, "Theme", themeName);
        if (!read.Ok())
            return;
        // Checked by presence, since the value alone would not show whether it came from the file
        // or from LevelConfig's default.
        if (!ContentReader::Has(element, "BotAmount"))
            return read.Fail(field + ".BotAmount", "is missing");
        // The loop has no break, but ReadThemes refuses repeated names, so at most one theme
        // matches. The level shares ownership of that theme instead of copying it.
        for (const auto& theme : themes) {
            if (theme->name == themeName)
                level.Theme = theme;
        }
        // An empty themeName ends here as well, because ReadThemes refuses themes with an empty
        // name.
        if (!level.Theme)
            return read.Fail(field + ".Theme", "\"" + themeName + "\" is no theme of Themes.json");
        levels.push_back(level);
    });
    if (read.Ok() && levels.empty())
        read.Fail("Levels", "must hold at least one level");
}

// Reads a file whose root holds one array of ID and Icon pairs; Load uses it for both skins and
// backpacks. Config must have the members ID and Icon, fromName turns the text of an ID into the
// enum, and noneValue is the one enumerator that is not an item.
template <typename Config, typename Id>
void ReadIconList(const Json& root, ContentReader& read, const char* member, std::vector<Config>& list,
                  std::optional<Id> (*fromName)(std::string_view), Id noneValue) {
    if (!read.Object(root, "", {member}))
        return;
    // Maps an item's enum value to the field that first used it, so that the error for a duplicate
    // can name both places.
    std::map<int, std::string> seen;
    std::size_t count = read.Array(root, "", member, [&](const Json& element, const std::string& field) {
        Config config;
        if (!read.Object(element, field, {"ID", "Icon"}))
            return;
        if (!ContentReader::Has(element, "ID"))
            return read.Fail(field + ".ID", "is missing");
        read.EnumName(element, field, "ID", config.ID, fromName);
        read.String(element, field, "Icon", config.Icon);
        if (!read.Ok())
            return;
        // SkinFromName and BackpackFromName accept the name of the empty value, so it gets past
        // EnumName and has to be refused here.
        if (config.ID == noneValue)
            return read.Fail(field + ".ID", "must name an item, not the empty value");
        // emplace leaves an existing entry alone, so on a duplicate previous still points to the
        // first use.
        auto [previous, added] = seen.emplace(static_cast<int>(config.ID), field);
        if (!added)
            return read.Fail(field + ".ID", "repeats the item of " + previous->second);
        list.push_back(config);
    });
    if (read.Ok() && count == 0)
        read.Fail(member, "must hold at least one entry");
}

void ReadUi(const Json& root, ContentReader& read, UiConfig& ui) {
    // The root may hold these four members; unlike the other lists and templates of content, none
    // of them is tested for being present or filled here.
    if (!read.Object(root, "", {"panelInstances", "screenTemplate", "popupTemplate", "buttonTemplate"}))
        return;
    read.StringList(root, "", "panelInstances", ui.panelInstances);
    read.String(root, "", "screenTemplate", ui.screenTemplate);
    read.String(root, "", "popupTemplate", ui.popupTemplate);
    read.String(root, "", "buttonTemplate", ui.buttonTemplate);
}

void ReadSound(const Json& root, ContentReader& read, SoundConfig& sound) {
    if (!read.Object(root, "", {"listBgm", "listSfx", "volumeBgm", "volumeSfx"}))
        return;
    read.Array(root, "", "listBgm", [&](const Json& element, const std::string& field) {
        Bgm bgm;
        if (!read.Object(element, field, {"name", "track"}))
            return;
        read.String(element, field, "name", bgm.name);
        read.String(element, field, "track", bgm.track);
        if (read.Ok() && bgm.name.empty())
            read.Fail(field + ".name", "must not be empty");
        sound.listBgm.push_back(bgm);
    });
    // Used twice: it finds duplicate types while the list is read, and afterwards it shows which
    // types have a clip.
    std::map<TypeSound, std::string> seen;
    read.Array(root, "", "listSfx", [&](const Json& element, const std::string& field) {
        Sfx sfx;
        std::string clip;
        if (!read.Object(element, field, {"typeSound", "audioClip"}))
            return;
        if (!ContentReader::Has(element, "typeSound"))
            return read.Fail(field + ".typeSound", "is missing");
        read.EnumName(element, field, "typeSound", sfx.typeSound, &TypeSoundFromName);
        read.String(element, field, "audioClip", clip);
        if (!read.Ok())
            return;
        // TypeSoundFromName accepts "None", so EnumName alone does not keep it out of the list.
        if (sfx.typeSound == TypeSound::None)
            return read.Fail(field + ".typeSound", "None has no clip");
        if (clip.empty())
            return read.Fail(field + ".audioClip", "must name a clip");
        auto [previous, added] = seen.emplace(sfx.typeSound, field);
        if (!added) {
            return read.Fail(field + ".typeSound", "duplicate type " +
                                                       std::string(TypeSoundName(sfx.typeSound)) +
                                                       " (also in " + previous->second + ")");
        }
        sfx.SetAudioclip(clip);
        sound.listSfx.push_back(sfx);
    });
    // Volumes are fractions, from 0 for silence to 1 for full volume.
    read.Float(root, "", "volumeBgm", sound.volumeBgm, 0, 1);
    read.Float(root, "", "volumeSfx", sound.volumeSfx, 0, 1);
    if (read.Ok() && !seen.contains(TypeSound::Button)) {
        read.Fail("listSfx", "holds no Button clip (every sound without a clip falls back to it)");
    }
}

// Unlike the other readers, this one takes the content folder and calls ReadFile itself, so Load
// does not run it through LoadOne.
void ReadNames(const std::filesystem::path& root, ContentReader& read, std::vector<std::string>& names) {
    auto parsed = ReadFile(root, read);
    if (!parsed)
        return;
    std::string problem;
    // ParseNamesList takes text, so the parsed JSON is written out again for it. Going through
    // ReadFile first applies the same size and parsing limits as for the other files.
    auto list = Utils::ParseNamesList(parsed->dump(), &problem);
    if (!list)
        return read.Fail("names", problem);
    if (list->names.empty())
        return read.Fail("names", "must hold at least one name");
    // This list does not pass through ContentReader::Array, so its length is held against
    // kMaxListLength here.
    if (list->names.size() > ContentReader::kMaxListLength) {
        return read.Fail("names", "holds " + std::to_string(list->names.size()) + " names, more than the " +
                                      std::to_string(ContentReader::kMaxListLength) + " a list may hold");
    }
    for (std::size_t index = 0; index < list->names.size(); ++index) {
        const std::string field = "names[" + std::to_string(index) + "]";
        if (list->names[index].empty())
            return read.Fail(field, "must not be empty");
        // The bots and the leaderboard wear these on name tags.
        if (list->names[index].size() > kMaxNameBytes) {
            return read.Fail(field, "is " + std::to_string(list->names[index].size()) +
                                        " bytes long, more than the " + std::to_string(kMaxNameBytes) +
                                        " a name may hold");
        }
    }
    // Assigned only after each name has passed, so a failure leaves the caller's list as it was.
    names = std::move(list->names);
}

// Runs one file's reader; false (with the error kept) when it failed.
template <typename Fn>
bool LoadOne(const std::filesystem::path& root, const char* file, std::optional<ContentError>& error,
             Fn&& readInto) {
    ContentReader reader(file);
    // readInto runs only on parsed JSON. When ReadFile fails, it has already recorded the reason
    // in reader, so both kinds of failure meet at the Ok test below.
    if (auto parsed = ReadFile(root, reader))
        readInto(*parsed, reader);
    if (!reader.Ok())
        error = reader.error();
    return reader.Ok();
}

}  // namespace

GameContent::LoadResult GameContent::Load(const std::filesystem::path& root) {
    GameContent content;
    LoadResult result;
    auto& error = result.error;
    // The && chain stops at the first file that fails, so error belongs to that file and later
    // ones are not opened. The order matters for Themes before Levels, since ReadLevels looks
    // names up in content.themes.
    bool ok =
        LoadOne(root, kGameSettingFile, error,
                [&](const Json& json, ContentReader& read) {
                    ReadGameSetting(json, read, content.gameSetting);
                }) &&
        LoadOne(
            root, kGameConfigFile, error,
            [&](const Json& json, ContentReader& read) { ReadGameConfig(json, read, content.gameCfg); }) &&
        LoadOne(root, kColorPlatformFile, error,
                [&](const Json& json, ContentReader& read) {
                    ReadColorPlatforms(json, read, content.gameCfg.colorPlatformConfigs);
                }) &&
        LoadOne(root, kThemesFile, error,
                [&](const Json& json, ContentReader& read) { ReadThemes(json, read, content.themes); }) &&
        LoadOne(root, kLevelsFile, error,
                [&](const Json& json, ContentReader& read) {
                    ReadLevels(json, read, content.themes, content.levels);
                }) &&
        LoadOne(root, kSkinsFile, error,
                [&](const Json& json, ContentReader& read) {
                    ReadIconList(json, read, "Skins", content.skins, &SkinFromName, Skin::None);
                }) &&
        LoadOne(root, kBackpacksFile, error,
                [&](const Json& json, ContentReader& read) {
                    ReadIconList(json, read, "Backpacks", content.backpacks, &BackpackFromName,
                                 BACKPACK::NONE);
                }) &&
        LoadOne(root, kUiFile, error,
                [&](const Json& json, ContentReader& read) { ReadUi(json, read, content.uiConfig); }) &&
        LoadOne(root, kSoundFile, error,
                [&](const Json& json, ContentReader& read) { ReadSound(json, read, content.audioCfg); });
    if (ok) {
        // Names come last and only when the other files were accepted, so error is still empty at
        // this point.
        ContentReader names(kNamesFile);
        ReadNames(root, names, content.names);
        if (!names.Ok())
            error = names.error();
        ok = names.Ok();
    }
    // content is moved into the result only when all files passed; otherwise the result carries
    // just the error.
    if (ok)
        result.content = std::move(content);
    return result;
}

namespace {

struct ShippedState {
    std::optional<GameContent> content;
    // Set by the first load that Get starts. Without it, each Get after a failed load would read
    // the files and log the error again.
    bool loadAttempted = false;
    // Default content that gives Get something to refer to when nothing could be loaded.
    GameContent fallback;
};

// A static inside a function is created on first use, so the state exists even when it is asked
// for while other static objects are still being initialized.
ShippedState& Shipped() {
    static ShippedState state;
    return state;
}

// The bool exists only so that its initializer registers the reset at program start. Clearing both
// members makes the next Get load from disk again; fallback is not written anywhere, so it needs
// no reset.
[[maybe_unused]] const bool kShippedResets = engine::ProcessState::Register([] {
    Shipped().content.reset();
    Shipped().loadAttempted = false;
});

}  // namespace

// Content set through Install beforehand is returned as it is, without reading any file.
const GameContent& ShippedContent::Get() {
    ShippedState& state = Shipped();
    if (!state.content && !state.loadAttempted) {
        // Set before the load, so that a failure counts as the one attempt.
        state.loadAttempted = true;
        if (auto error = LoadFromContentPaths())
            engine::Log::Error("Content: " + error->Message());
    }
    // The reference points into the shared state: a later Install replaces the content behind it,
    // and the registered reset destroys it. Callers should not hold on to it across either.
    return state.content ? *state.content : state.fallback;
}

void ShippedContent::Install(GameContent content) {
    // Must run before the move below, which empties content of its names.
    Utils::SetNames(content.names);
    Shipped().content = std::move(content);
}

// Only looks at the state and starts no load, unlike Get. It stays false while Get is handing out
// the fallback.
bool ShippedContent::IsInstalled() {
    return Shipped().content.has_value();
}

// Returns none on success and the problem otherwise. It neither reads nor sets loadAttempted, so a
// direct call loads again each time.
std::optional<ContentError> ShippedContent::LoadFromContentPaths() {
    auto root = ContentPaths::Root();
    if (!root)
        return ContentError{"(content folder)", "", "not found; set KNOCK_CONTENT_DIR"};
    auto loaded = GameContent::Load(*root);
    // Leaves before Install, so content installed earlier stays in use when a new load fails.
    if (!loaded.content)
        return loaded.error;
    Install(std::move(*loaded.content));
    return std::nullopt;
}

}  // namespace game
