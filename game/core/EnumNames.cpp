/*
 * Converts the game's enum values to names and names back to values. Names come from tables
 * indexed by the value, from a number put after a prefix, or from a switch. A value without a name
 * gives an empty text, and a name without a value gives none, so callers have to handle both. The
 * searches compare whole names, and case matters. GameContent.cpp passes several of the FromName
 * functions to its readers, which makes these spellings part of the content format.
 */
#include <array>

#include "game/core/GameData.h"
#include "game/core/GameTypes.h"
#include "game/core/LevelConfig.h"
#include "game/core/PushNotificationType.h"
#include "game/core/TypeSound.h"

namespace game {

namespace {

// A name's position is its enumerator's value, so "Punch1" at index 3 belongs to value 3. With
// fewer than 19 names the array would end in empty ones, and TypeSoundFromName would then accept
// an empty text.
constexpr std::array<std::string_view, 19> kTypeSoundNames = {
    "Button",     "OpenPopup",  "ClosePopup",  "Punch1",      "Punch2",      "Punch3",       "Slap",
    "Tick",       "Win",        "Lose",        "Reward",      "Boom",        "StartWhistle", "BoyScream1",
    "BoyScream2", "BoyScream3", "GirlScream1", "GirlScream2", "GirlScream3",
};

constexpr std::array<std::string_view, 5> kMapTypeNames = {"Square3X3", "Square4X4", "Hexagon3X3",
                                                           "Hexagon4X4", "Bonus"};

constexpr std::array<std::string_view, 3> kPushNotificationNames = {"None", "RemindComeback", "Total"};

}  // namespace

std::string_view TypeSoundName(TypeSound type) {
    int value = static_cast<int>(type);
    if (value == -1)
        return "None";
    if (value < 0 || value >= static_cast<int>(kTypeSoundNames.size()))
        return "";
    return kTypeSoundNames[static_cast<std::size_t>(value)];
}

std::optional<TypeSound> TypeSoundFromName(std::string_view name) {
    // "None" stands for -1 and has no place in the table, so the search below would not find it.
    if (name == "None")
        return TypeSound::None;
    for (std::size_t index = 0; index < kTypeSoundNames.size(); ++index) {
        if (kTypeSoundNames[index] == name)
            return static_cast<TypeSound>(index);
    }
    return std::nullopt;
}

// Here "None" is an ordinary table entry at index 0, so it needs no case of its own.
std::string_view PushNotificationTypeName(PushNotificationType type) {
    int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kPushNotificationNames.size()))
        return "";
    return kPushNotificationNames[static_cast<std::size_t>(value)];
}

std::optional<PushNotificationType> PushNotificationTypeFromName(std::string_view name) {
    for (std::size_t index = 0; index < kPushNotificationNames.size(); ++index) {
        if (kPushNotificationNames[index] == name)
            return static_cast<PushNotificationType>(index);
    }
    return std::nullopt;
}

std::string SkinName(Skin skin) {
    int value = static_cast<int>(skin);
    if (value == -1)
        return "None";
    if (value == 0)
        return "Default";
    if (value < 0 || value > static_cast<int>(Skin::Skin17))
        return "";
    return "Skin" + std::to_string(value);
}

// Builds the name of each value from -1 up and compares it, so SkinName alone defines the spelling
// in both directions.
std::optional<Skin> SkinFromName(std::string_view name) {
    for (int value = -1; value <= static_cast<int>(Skin::Skin17); ++value) {
        if (SkinName(static_cast<Skin>(value)) == name)
            return static_cast<Skin>(value);
    }
    return std::nullopt;
}

std::string BackpackName(BACKPACK backpack) {
    int value = static_cast<int>(backpack);
    if (value == -1)
        return "NONE";
    if (value < 0 || value > static_cast<int>(BACKPACK::BACKPACK8))
        return "";
    // Names count from 1 and values from 0: value 2 gives "BACKPACK3", whereas SkinName uses the
    // value unchanged.
    return "BACKPACK" + std::to_string(value + 1);
}

std::optional<BACKPACK> BackpackFromName(std::string_view name) {
    for (int value = -1; value <= static_cast<int>(BACKPACK::BACKPACK8); ++value) {
        if (BackpackName(static_cast<BACKPACK>(value)) == name)
            return static_cast<BACKPACK>(value);
    }
    return std::nullopt;
}

std::string_view MapTypeName(MapType type) {
    // A negative value turns into a very large index here, so the single comparison below rejects
    // it as well.
    auto index = static_cast<std::size_t>(type);
    return index < kMapTypeNames.size() ? kMapTypeNames[index] : "";
}

std::optional<MapType> MapTypeFromName(std::string_view name) {
    for (std::size_t index = 0; index < kMapTypeNames.size(); ++index) {
        if (kMapTypeNames[index] == name)
            return static_cast<MapType>(index);
    }
    return std::nullopt;
}

std::string_view LevelTypeName(LEVEL_TYPE type) {
    switch (type) {
        case LEVEL_TYPE::DEFAULT:
            return "DEFAULT";
        case LEVEL_TYPE::BONUS:
            return "BONUS";
        case LEVEL_TYPE::BONUS_FALL:
            return "BONUS_FALL";
        case LEVEL_TYPE::BONUS_BOMB:
            return "BONUS_BOMB";
    }
    return "";
}

std::string_view SceneIndexName(SceneIndex scene) {
    switch (scene) {
        case SceneIndex::None:
            return "None";
        case SceneIndex::Splash:
            return "Splash";
        case SceneIndex::Gameplay:
            return "Gameplay";
        case SceneIndex::ColorRace:
            return "ColorRace";
        case SceneIndex::Challenge:
            return "Challenge";
    }
    return "";
}

}  // namespace game
