#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/core/ContentReader.h"
#include "game/core/GameContent.h"

namespace game {

// The race's track as authored (content/config/ColorRaceTrack.json): the
// grid of colored platforms from world z 0 forward, the start pad behind it
// with the racers' spawns, the finish pad after it, and the three cameras.
// Spawns are (x, z) on the start pad, whose top is at height 0 like the
// platforms'.
struct ColorRaceTrack {
    struct Framing {
        float pitch = 40;     // degrees down
        float distance = 15;  // from the racer followed
    };
    struct Overview {
        engine::Vec3 position{0, 30, 0};
        float pitch = 30;
        float yaw = 180;
    };

    GridLayout grid;
    float platformSize = 3;  // a platform's side
    float platformThickness = 0.6f;
    int maxRowBetweenSameColor = 2;
    float startLength = 8;
    float finishLength = 10;
    engine::Vec2 playerSpawn{0, -4};
    std::vector<engine::Vec2> botSpawns;
    Framing race;
    Framing close{12, 5.5f};
    Overview overview;

    // The grid's length along the track.
    float GridLength() const { return static_cast<float>(grid.rows) * grid.rowSize; }
    // The world z of the finish line: the far edge of the last row.
    float FinishZ() const { return GridLength() - grid.rowSize * 0.5f; }

    struct ReadResult;
    // Reads and checks the file's text (sizes positive, the platforms no
    // wider than their pitch, spawns on the start pad).
    static ReadResult Parse(std::string_view text);
    // Parse of the shipped file; a missing file is an error.
    static ReadResult Load();
    // The track the scene is built from: the installed one, else the
    // shipped file (a bad file is logged and a small default track used).
    static const ColorRaceTrack& Current();
    static void Install(ColorRaceTrack track);

    static constexpr const char* kFile = "config/ColorRaceTrack.json";
};

struct ColorRaceTrack::ReadResult {
    std::optional<ColorRaceTrack> track;
    std::optional<ContentError> error;
};

// The start-up check of the race's content: the shipped track, and every
// color in play with a known material, a known symbol of its own and, on
// that track, at least one platform whatever the deal (the race calls every
// color). Installs the track; the first problem otherwise.
std::optional<ContentError> CheckColorRaceContent(const GameContent& content);
// The same check of a given track and colors (tests).
std::optional<ContentError> CheckColorRaceContent(const ColorRaceTrack& track,
                                                  const std::vector<ColorPlatformConfig>& colors);

}  // namespace game
