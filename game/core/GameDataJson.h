#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/core/GameData.h"
#include "game/util/JsonText.h"

namespace game {

// The save file's JSON text. Member names are the field names, floats are
// written in their shortest round-trip form, enumerations as integers (as
// names when map keys), lastTimeLogOut as ISO 8601 local time with offset.
// Reading ignores unknown members, keeps defaults for missing ones, clamps
// KeyCount, and repairs values the game cannot live with (a logout time that
// could not be written back in the device's zone keeps its default).
class GameDataJson {
public:
    enum class Status {
        Data,        // data holds what the text said (repaired)
        Null,        // the text is the JSON literal null: there is no save
        Unreadable,  // not JSON, too large or deep, or a member of the wrong type
    };

    struct ReadResult {
        Status status = Status::Unreadable;
        GameData data;
        std::string problem;  // why the text is unreadable
    };

    // Save texts are a few kilobytes; anything far larger is not one.
    static constexpr JsonLimits kLimits{1024 * 1024, 16};

    static std::string Write(const GameData& data);

    // localOffset gives the device's UTC offset at a Unix instant; read times
    // are re-expressed in the device's zone.
    static ReadResult Read(std::string_view text, const std::function<int(std::int64_t)>& localOffset);

    // The most a level or a counter may hold in a save. Play never comes near
    // it; it leaves the sums the screens make (a level plus a few, the lifetime
    // kills plus a level's) far from the int limit. Money saturates instead.
    static constexpr int kMaxCounter = 1'000'000'000;

    // Brings values that would break the game back into range: a level below
    // 1, negative counters, a level or counter above kMaxCounter, a worn
    // skin or backpack outside its enumeration, a negative or non-finite play time,
    // volumes, quality and joystick size outside their ranges.
    static void Repair(GameData& data);
};

}  // namespace game
