#pragma once

#include <optional>
#include <string_view>

namespace game {

// The game's sound effects, asked for by value (AudioAssistant.Shot) and
// mapped to clips by SoundConfig.
enum class TypeSound : int {
    None = -1,  // plays nothing
    Button = 0,
    OpenPopup = 1,
    ClosePopup = 2,
    Punch1 = 3,
    Punch2 = 4,
    Punch3 = 5,
    Slap = 6,
    Tick = 7,
    Win = 8,
    Lose = 9,
    Reward = 10,
    Boom = 11,
    StartWhistle = 12,
    BoyScream1 = 13,
    BoyScream2 = 14,
    BoyScream3 = 15,
    GirlScream1 = 16,
    GirlScream2 = 17,
    GirlScream3 = 18,
};

// The constant's name ("Punch1"); "" for a value outside the enumeration.
std::string_view TypeSoundName(TypeSound type);
// The value named name, if any (case-sensitive).
std::optional<TypeSound> TypeSoundFromName(std::string_view name);

}  // namespace game
