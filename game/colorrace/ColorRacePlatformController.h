#pragma once

#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ColorPlatformConfig.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class ColorRacePlatform;

// How the race's grid is laid out: `columns` platforms across the track
// (world x, `columnSize` apart, centred on the grid's x) and `rows` rows of
// them along it (world +z, `rowSize` apart). The platforms are listed row by
// row from the start, left to right, so one row is one block of the dealing.
struct GridLayout {
    int columns = 1;
    int rows = 1;
    float columnSize = 1;
    float rowSize = 1;
};

// The race's grid of colored platforms: deals their colors once per scene
// load, drops every platform of the other colors when a color is called,
// brings them back, and answers where a racer should run.
class ColorRacePlatformController : public GameBehaviour {
public:
    std::vector<engine::Ref<ColorRacePlatform>> platforms;  // the whole grid, row by row
    GridLayout gridLayout;
    int maxRowBetweenSameColor = 2;  // no color is missing from this many rows in a row
    engine::Ref<engine::Transform> fallingPlatformContainer;  // dropped platforms gather under it

    static constexpr float kDropDepth = 1;
    static constexpr float kDropTime = 0.2f;

    // Deals the colors (RandomizeColor).
    void Start() override;

    // Colors the grid from the colors in play so that no color is missing
    // for long: a color absent from maxRowBetweenSameColor rows is forced,
    // the others are dealt like cards from a shuffled deck. The deck's pick
    // is drawn for every platform, forced or not.
    void RandomizeColor();
    // Drops every platform of another color: they sink 1 unit in 0.2 s and
    // vanish with their colliders. Null drops nothing.
    void SetActivePlatform(const ColorPlatformConfig* color);
    // Every platform back up, in place and solid, also in the middle of a
    // drop.
    void EnableAllPlatform();
    // Where to run to be safe from the drop of color: the nearest platform
    // of that color that is ahead of, level with or less than 1 unit behind
    // currentPos; the first of the color when all lie further behind.
    // currentPos itself (logged) when no platform has the color.
    engine::Vec3 GetNearestPlatformPos(const engine::Vec3& currentPos,
                                       const ColorPlatformConfig* color) const;
    // A random point on the track between minVerticalDistance and
    // maxVerticalDistance ahead of currentPos, up to 1.5 to either side of it
    // (within the grid's width), at height 0. Draws z, then x.
    engine::Vec3 GetRandomForwardPlatformPos(const engine::Vec3& currentPos, float minVerticalDistance,
                                             float maxVerticalDistance) const;

    // The block (dealing group) of the platform at that index of the list.
    int BlockOf(int platformIndex) const;
    // The colors in play: GameConfig::colorPlatformConfigs.
    std::vector<const ColorPlatformConfig*> Colors() const;
    // Whether any platform is dropped now.
    bool anyDropped() const;

private:
    engine::TweenHandle _drop;
};

}  // namespace game
