#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "game/core/ContentReader.h"

namespace game {

// The shape of the kill leaderboard, which has no server behind it: how many
// lifetime kills the player at each place holds. Keys run from place 1 (the
// most kills) down to the last place; between keys the kills change in a
// straight line, so the place-to-kills curve and its mirror, kills-to-place,
// are exact inverses and both monotonic. Shipped in content/config/RankCurve.json.
struct RankCurveConfig {
    struct Key {
        int place = 1;
        int kills = 0;
    };

    std::vector<Key> keys;
    // Kills are scaled by it before a place is looked up and divided by it when
    // a place is turned into kills, so the made-up rows do not show the keys'
    // round numbers.
    float noise = 1.054321f;

    // Place (time) to kills (value).
    engine::AnimationCurve RankToKillCurve() const;
    // Kills (time) to place (value).
    engine::AnimationCurve KillToRankCurve() const;

    // A curve from place 1 at 50,000 kills to place 500,000 at none; what the
    // rows use when no curve has been installed.
    static RankCurveConfig Fallback();

    struct ReadResult;
    // Reads and checks the file's text: an object with "noise" (above 0) and
    // "keys", at least two {"place", "kills"} entries, the first at place 1,
    // places rising and kills falling strictly, no kills below 0.
    static ReadResult Parse(std::string_view text);
    // Parse of the shipped file (ContentPaths); a missing file is an error.
    static ReadResult Load();

    // The curve the leaderboard rows use: the installed one, else the shipped
    // file read on first use (a bad file is logged once and Fallback used).
    // engine::ProcessState::ResetAll forgets the installed curve.
    static const RankCurveConfig& Current();
    static void Install(RankCurveConfig config);

    static constexpr const char* kFile = "config/RankCurve.json";
};

// A checked curve or the first problem found.
struct RankCurveConfig::ReadResult {
    std::optional<RankCurveConfig> config;
    std::optional<ContentError> error;
};

}  // namespace game
