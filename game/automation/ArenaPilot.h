#pragma once

#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "game/automation/ArenaFloor.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class Bot;
class GameController;
class Player;

// The built-in player's hands in the arena: from what the arena shows (the
// platforms, the announced sticker's safe platforms, bomb marks, crumbling
// tiles, the bots) it works out, once a frame, where to hold the joystick.
// It charges at the nearest bot, runs to a safe platform once a sticker round
// is announced, keeps out of a bomb's reach, walks the falling tiles slowly
// so that they last, and with the grab pack lets go of the stick as soon as
// a bot stands in the target zone. It never runs off the arena's outer edge
// nor stops over a gap. It reads the game and draws no random numbers, so a
// run stays the same for a seed.
class ArenaPilot {
public:
    // The stick for this frame: x along world +X, y along world +Z, length at
    // most 1. Zero stands still (and, after a run, fires the grab pack).
    engine::Vec2 Steer(engine::World& world, GameController& arena, Player& player);
    // Forgets the previous level's plans.
    void Reset();

    // Void a run may cross at speed: the gaps between neighbouring platforms.
    static constexpr float kMaxGap = 1.0f;
    // How near a bomb's landing point its blast reaches the player's centre.
    static constexpr float kBombReach = 2.4f;
    // Stick length on the falling tiles: quick enough to leave each tile
    // before it goes, slow enough not to crumble the floor away.
    static constexpr float kTileWalk = 0.36f;
    // From a round's announcement to the drop: 1.5 s of orders and the 3 s count-down.
    static constexpr double kRoundWarning = 4.5;

private:
    void MarkHazards(engine::World& world, GameController& arena, ArenaFloor& floor);
    bool InDanger(engine::Vec2 point) const;
    bool StandsSafe(const ArenaFloor& floor, engine::Vec2 point) const;
    // Which bots a chase may go for, and where the player may run meanwhile.
    enum class Reach {
        Anywhere,    // any bot on the floor
        SafePieces,  // bots on safe platforms (the round's drop is still a while off)
        OwnPiece,    // bots on the safe platform the player stands on, without leaving it
    };
    // Chases the nearest bot it may go for, coming at it from the middle of
    // the arena so that the charge throws it outwards; holds still without one.
    engine::Vec2 Attack(const ArenaFloor& floor, GameController& arena, float feet, engine::Vec2 at,
                        Reach reach, bool withGrabPack);
    engine::Vec2 Dodge(const ArenaFloor& floor, GameController& arena, const Player& player, engine::Vec2 at,
                       float feet);
    engine::Vec2 GoTo(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 goal, float arrive,
                      bool safeOnly) const;
    engine::Vec2 Guard(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 direction, float reach,
                       bool safeOnly) const;
    bool RunIsSafe(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 direction, float reach,
                   bool safeOnly) const;
    engine::Vec2 Hold(const ArenaFloor& floor, engine::Vec2 at) const;
    engine::Vec2 WalkTiles(const ArenaFloor& floor, GameController& arena, engine::Vec2 at);
    int SafeGoal(const ArenaFloor& floor, engine::Vec2 at) const;
    engine::Vec2 WithGrabPack(Player& player, engine::Vec2 stick, bool canStop);
    // A stick that has pushed for a while without moving the player turns aside for a moment.
    engine::Vec2 Unstick(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 stick);
    void TrackTarget(Bot* target, float distance);
    bool IsIgnored(const Bot* bot);

    ArenaFloor::Kept _shapes;              // the platforms' outlines, until they move
    const Map* _shapesOf = nullptr;        // the map they belong to
    std::vector<engine::Vec2> _bombMarks;  // landing points of the bombs on their way down
    bool _roundAnnounced = false;
    double _announcedAt = 0;  // when the current round showed its safe platforms
    int _releaseFrames = 0;   // frames of zero stick left to fire the grab pack
    int _movingFrames = 0;    // frames the stick has been held since the last release
    int _tile = -1;           // falling tiles: the platform index walked to
    engine::Vec2 _heading{0, 1};
    engine::Ref<Bot> _target;
    float _targetBest = 0;                                      // nearest the chase has come to the target
    double _targetSince = 0;                                    // when the chase last came nearer
    std::vector<std::pair<engine::Ref<Bot>, double>> _ignored;  // bots given up on, until a time
    double _now = 0;
    engine::Vec2 _pushedFrom{0, 0};  // where the player stood when the stick last moved it
    double _pushingSince = 0;
    engine::Vec2 _escape{0, 0};
    double _escapeUntil = 0;
    int _escapes = 0;  // ways out tried since the player last got anywhere
};

}  // namespace game
