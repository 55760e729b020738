#include "game/automation/ArenaPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/arena/Bomb.h"
#include "game/arena/BombList.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/arena/Map.h"
#include "game/arena/MiniPlatform.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"
#include "game/arena/Scanner.h"

namespace game {

namespace {

constexpr float kFeetBelow = 1.2f;     // platform tops this far under the player count as its floor
constexpr float kFeetAbove = 0.8f;     // ... and this far above (a platform rising back)
constexpr float kStandMargin = 0.45f;  // standing this far inside a platform's edge is safe
constexpr float kArrive = 0.4f;
constexpr float kLookAhead = 1.6f;        // a run is checked this far ahead
constexpr float kMinReach = 0.7f;         // ... and never less, so the player keeps off the edge
constexpr float kRunThrough = 0.6f;       // a charge aims this far beyond the bot
constexpr float kStagingDistance = 1.3f;  // ... after a run-up from this far on its inner side
constexpr float kUnderfoot = 1.0f;        // a bot this near is at the player's feet
constexpr double kStuckAfter = 0.6;       // seconds of pushing without getting anywhere
constexpr double kStuckOverGapAfter = 0.2;
constexpr float kStuckDistance = 0.25f;
constexpr double kEscapeFor = 0.5;                            // then this long sideways
constexpr float kBombThreat = ArenaPilot::kBombReach + 2.0f;  // bombs this near send the player to safety
constexpr float kBombedPlatform = 0.6f;  // a bomb this near a platform's centre is meant for it
constexpr double kGiveUpChase = 4;       // seconds without getting nearer before a bot is left alone
constexpr double kIgnoreFor = 4;
constexpr int kFireFrames = 3;    // frames of zero stick that fire the grab pack (some frames have no step)
constexpr int kMinRunFrames = 3;  // the pack fires only after a run
constexpr float kTileFloorBelow = 0.9f;  // the falling tiles' floors lie 3.2 apart
constexpr float kTileFloorSpacing = 3.2f;
constexpr float kTileReached = 0.35f;
constexpr float kTileStepMin = 0.8f;  // the next tile: a neighbour of the one under the player
constexpr float kTileStepMax = 1.8f;
constexpr float kTileArea = 1.35f;  // whole tiles this near a candidate make it a good way on
constexpr float kTileBotNear = 1.2f;

engine::Vec2 Flat(const engine::Vec3& point) {
    return {point.x, point.z};
}

engine::Vec2 Rotated(engine::Vec2 direction, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    const float cosine = engine::Mathf::Cos(radians);
    const float sine = engine::Mathf::Sin(radians);
    return {direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine};
}

engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 offset = to - from;
    const float length = glm::length(offset);
    return length > 1e-4f ? offset / length : engine::Vec2{0, 0};
}

const Platform* PlatformOf(const GameController& arena, const ArenaFloor::Piece& piece) {
    const Map* map = arena.map();
    if (!map || piece.platform < 0 || piece.platform >= static_cast<int>(map->platforms.size()))
        return nullptr;
    return map->platforms[piece.platform].Get();
}

}  // namespace

void ArenaPilot::Reset() {
    _shapes.Clear();
    _shapesOf = nullptr;
    _bombMarks.clear();
    _roundAnnounced = false;
    _releaseFrames = 0;
    _movingFrames = 0;
    _tile = -1;
    _heading = {0, 1};
    _target = engine::Ref<Bot>();
    _ignored.clear();
    _pushedFrom = {0, 0};
    _pushingSince = 0;
    _escapeUntil = 0;
    _escapes = 0;
}

engine::Vec2 ArenaPilot::Steer(engine::World& world, GameController& arena, Player& player) {
    _now = world.time().time;
    if (!arena.map())
        return {0, 0};
    const engine::Vec3 feet = player.transform().position();
    const engine::Vec2 at = Flat(feet);
    const bool fallingTiles = arena.currentLevelType == LEVEL_TYPE::BONUS_FALL;
    if (_shapesOf != arena.map()) {
        _shapes.Clear();
        _shapesOf = arena.map();
    }
    ArenaFloor floor = ArenaFloor::OfMap(*arena.map(), feet.y, fallingTiles ? kTileFloorBelow : kFeetBelow,
                                         kFeetAbove, _shapes);
    // Dropping through a hole in the tiles: aim for the floor below.
    if (fallingTiles && floor.PieceAt(at, -0.3f) < 0 && !player.isOnPlatform()) {
        floor = ArenaFloor::OfMap(*arena.map(), feet.y, kTileFloorSpacing + 1.0f, 0.0f, _shapes);
        _tile = -1;
    }
    if (floor.empty())
        return {0, 0};
    MarkHazards(world, arena, floor);

    engine::Vec2 stick = fallingTiles ? WalkTiles(floor, arena, at) : Dodge(floor, arena, player, at, feet.y);
    stick = Unstick(floor, at, stick);
    return WithGrabPack(player, stick, floor.Clearance(at) >= kStandMargin);
}

engine::Vec2 ArenaPilot::Unstick(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 stick) {
    if (_now < _escapeUntil && RunIsSafe(floor, at, _escape, kMinReach, false))
        return _escape * glm::length(stick);
    if (glm::length(stick) <= 0 || glm::distance(at, _pushedFrom) > kStuckDistance) {
        _pushedFrom = at;
        _pushingSince = _now;
        _escapes = 0;
        return stick;
    }
    // Held up over a gap (by a limp bot lying in it) the player sinks: be quick.
    const bool overGap = floor.Clearance(at) < 0;
    if (_now - _pushingSince < (overGap ? kStuckOverGapAfter : kStuckAfter))
        return stick;
    // Held up (by a heap of limp bots, or wedged at a gap): out towards the
    // middle of the nearest platform, or sideways, for a moment.
    _pushedFrom = at;
    _pushingSince = _now;
    std::vector<engine::Vec2> ways;
    if (overGap) {
        const int piece = floor.PieceAt(at, -ArenaPilot::kMaxGap);
        if (piece >= 0)
            ways.push_back(Towards(at, floor.pieces()[piece].centre));
    }
    const engine::Vec2 direction = Towards({0, 0}, stick);
    for (float turn : {90.f, -90.f, 135.f, -135.f})
        ways.push_back(Rotated(direction, turn));
    // A way that did not free the player is not tried again at once.
    for (std::size_t tried = 0; tried < ways.size(); ++tried) {
        const engine::Vec2 way = ways[(static_cast<std::size_t>(_escapes) + tried) % ways.size()];
        if (glm::length(way) > 0 && RunIsSafe(floor, at, way, kMinReach, false)) {
            _escapes += static_cast<int>(tried) + 1;
            _escape = way;
            _escapeUntil = _now + kEscapeFor;
            return way * glm::length(stick);
        }
    }
    return stick;
}

engine::Vec2 ArenaPilot::Dodge(const ArenaFloor& floor, GameController& arena, const Player& player,
                               engine::Vec2 at, float feet) {
    const bool withGrabPack = !player.hitAllow();
    bool bombNear = false;
    for (const engine::Vec2& mark : _bombMarks)
        bombNear = bombNear || glm::distance(mark, at) < kBombThreat;
    // While the platforms drop, whatever still stands is safe.
    const bool roundPending = _roundAnnounced && !arena.isPlatformFalling();
    if (!roundPending && !bombNear)
        return Attack(floor, arena, feet, at, Reach::Anywhere, withGrabPack);
    const bool standsSafe = StandsSafe(floor, at);
    const int goal = standsSafe ? -1 : SafeGoal(floor, at);
    if (roundPending) {
        // Time for a chase on the safe platforms while the way back is short.
        const double left = kRoundWarning - (_now - _announcedAt);
        const float way = goal >= 0 ? glm::distance(at, floor.pieces()[goal].centre) : 0.0f;
        const float speed = std::max(player.speed(), 1.0f);
        if (left > static_cast<double>(way / speed) + 1.0) {
            const engine::Vec2 chase = Attack(floor, arena, feet, at, Reach::SafePieces, withGrabPack);
            if (_target)
                return chase;
            // Nobody to chase there: on to safety at once.
        }
    }
    if (standsSafe)
        return Attack(floor, arena, feet, at, Reach::OwnPiece, withGrabPack);
    return goal >= 0 ? GoTo(floor, at, floor.pieces()[goal].centre, kArrive, false) : Hold(floor, at);
}

void ArenaPilot::MarkHazards(engine::World& world, GameController& arena, ArenaFloor& floor) {
    _bombMarks.clear();
    if (const BombList* bombs = world.FindSystem<BombList>()) {
        for (const Bomb* bomb : bombs->Live())
            _bombMarks.push_back(Flat(bomb->transform().position()));
    }
    if (arena.currentLevelType == LEVEL_TYPE::BONUS_FALL) {
        for (ArenaFloor::Piece& piece : floor.pieces()) {
            const auto* tile = dynamic_cast<const MiniPlatform*>(PlatformOf(arena, piece));
            piece.safe = tile && !tile->disappear;
        }
        _roundAnnounced = false;
        return;
    }
    // Between sticker rounds every platform will fall; once a round is
    // announced, those showing the sticker will not.
    const bool wasAnnounced = _roundAnnounced;
    _roundAnnounced = false;
    if (arena.currentLevelType == LEVEL_TYPE::DEFAULT) {
        for (const Platform* platform : arena.map()->LivePlatforms()) {
            _roundAnnounced = _roundAnnounced || (platform->isShow && !platform->willFall);
        }
    }
    if (_roundAnnounced && !wasAnnounced)
        _announcedAt = _now;
    for (ArenaFloor::Piece& piece : floor.pieces()) {
        const Platform* platform = PlatformOf(arena, piece);
        piece.safe = !_roundAnnounced || (platform && !platform->willFall);
        for (const engine::Vec2& mark : _bombMarks) {
            if (platform && glm::distance(Flat(platform->transform().position()), mark) < kBombedPlatform) {
                piece.safe = false;
            }
        }
    }
}

bool ArenaPilot::InDanger(engine::Vec2 point) const {
    return std::any_of(_bombMarks.begin(), _bombMarks.end(),
                       [&](engine::Vec2 mark) { return glm::distance(mark, point) < kBombReach; });
}

bool ArenaPilot::StandsSafe(const ArenaFloor& floor, engine::Vec2 point) const {
    return floor.Clearance(point, true) >= kStandMargin && !InDanger(point);
}

int ArenaPilot::SafeGoal(const ArenaFloor& floor, engine::Vec2 at) const {
    std::vector<int> candidates;
    for (std::size_t index = 0; index < floor.pieces().size(); ++index) {
        const ArenaFloor::Piece& piece = floor.pieces()[index];
        if (piece.safe && !InDanger(piece.centre))
            candidates.push_back(static_cast<int>(index));
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
        return glm::distance(floor.pieces()[a].centre, at) < glm::distance(floor.pieces()[b].centre, at);
    });
    for (int candidate : candidates) {
        if (floor.Crossable(at, floor.pieces()[candidate].centre, kMaxGap))
            return candidate;
    }
    int from = floor.PieceAt(at);
    if (from < 0)
        from = floor.NearestPiece(at);
    for (int candidate : candidates) {
        if (!floor.Route(from, candidate, kMaxGap).empty())
            return candidate;
    }
    return -1;
}

bool ArenaPilot::IsIgnored(const Bot* bot) {
    std::erase_if(_ignored, [&](const auto& entry) { return !entry.first || entry.second <= _now; });
    return std::any_of(_ignored.begin(), _ignored.end(),
                       [&](const auto& entry) { return entry.first == bot; });
}

void ArenaPilot::TrackTarget(Bot* target, float distance) {
    if (_target != target) {
        _target = engine::Ref<Bot>(target);
        _targetBest = distance;
        _targetSince = _now;
        return;
    }
    if (distance < _targetBest - 0.25f) {
        _targetBest = distance;
        _targetSince = _now;
    } else if (_now - _targetSince > kGiveUpChase) {
        // Out of reach (across a hole, or it keeps slipping away): try another.
        _ignored.emplace_back(engine::Ref<Bot>(target), _now + kIgnoreFor);
        _target = engine::Ref<Bot>();
    }
}

engine::Vec2 ArenaPilot::Attack(const ArenaFloor& floor, GameController& arena, float feet, engine::Vec2 at,
                                Reach reach, bool withGrabPack) {
    const int ownPiece = reach == Reach::OwnPiece ? floor.PieceAt(at, 0, true) : -1;
    if (reach == Reach::OwnPiece && ownPiece < 0)
        return Hold(floor, at);
    Bot* best = nullptr;
    engine::Vec2 bestAt{0, 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : arena.GetBots()) {
        Bot* bot = entry.Get();
        if (!bot || bot->isSmashed() || IsIgnored(bot))
            continue;

        const engine::Vec3 position = bot->transform().position();
        if (position.y < feet - kFeetBelow)
            continue;  // already falling
        const engine::Vec2 point = Flat(position);
        if (InDanger(point))
            continue;
        bool allowed = false;
        switch (reach) {
            case Reach::Anywhere:
                allowed = floor.Clearance(point) >= -0.1f;
                break;
            case Reach::SafePieces:
                allowed = floor.Clearance(point, true) >= 0.1f;
                break;
            case Reach::OwnPiece:
                allowed = ArenaFloor::Inside(floor.pieces()[ownPiece], point) >= 0.1f;
                break;
        }
        if (!allowed)
            continue;
        const float distance = glm::distance(at, point);
        if (distance < bestDistance) {
            best = bot;
            bestAt = point;
            bestDistance = distance;
        }
    }
    const bool safeOnly = reach == Reach::OwnPiece;
    if (!best) {
        _target = engine::Ref<Bot>();
        if (ownPiece >= 0)
            return GoTo(floor, at, floor.pieces()[ownPiece].centre, kArrive, true);
        return Hold(floor, at);
    }
    TrackTarget(best, bestDistance);
    if (withGrabPack)
        return GoTo(floor, at, bestAt, 0, safeOnly);

    // A charge throws the bot away from the player: come at it from the
    // middle of the arena, then run through it towards the nearest edge.
    engine::Vec2 middle{0, 0};
    for (const ArenaFloor::Piece& piece : floor.pieces())
        middle += piece.centre;
    middle /= static_cast<float>(floor.pieces().size());
    // (Towards the player's own side of it only in the middle, and never for
    // a bot at the player's feet, where that way flips from frame to frame.)
    engine::Vec2 outward = Towards(middle, bestAt);
    if (glm::distance(middle, bestAt) < 1.0f && bestDistance >= kUnderfoot)
        outward = Towards(at, bestAt);
    if (glm::length(outward) <= 0)
        outward = _heading;
    const engine::Vec2 staging = bestAt - outward * kStagingDistance;
    const bool behind = glm::dot(at - bestAt, outward) < -0.2f;
    if (!behind && floor.Clearance(staging, safeOnly) >= kStandMargin) {
        return GoTo(floor, at, staging, kArrive, safeOnly);
    }
    const float beyond = std::clamp(floor.Clearance(bestAt) - 0.4f, 0.0f, kRunThrough);
    return GoTo(floor, at, bestAt + outward * beyond, 0, safeOnly);
}

engine::Vec2 ArenaPilot::GoTo(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 goal, float arrive,
                              bool safeOnly) const {
    if (glm::distance(at, goal) <= std::max(arrive, 1e-3f))
        return Hold(floor, at);
    engine::Vec2 aim = goal;
    if (!floor.Crossable(at, goal, kMaxGap)) {
        int from = floor.PieceAt(at);
        if (from < 0)
            from = floor.NearestPiece(at);
        int to = floor.PieceAt(goal);
        if (to < 0)
            to = floor.NearestPiece(goal);
        const std::vector<int> route = floor.Route(from, to, kMaxGap);
        if (route.size() >= 2)
            aim = floor.pieces()[route[1]].centre;
    }
    const float reach = std::clamp(glm::distance(at, aim) + 0.3f, kMinReach, kLookAhead);
    return Guard(floor, at, Towards(at, aim), reach, safeOnly);
}

engine::Vec2 ArenaPilot::Guard(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 direction, float reach,
                               bool safeOnly) const {
    if (glm::length(direction) <= 0)
        return Hold(floor, at);
    for (float turn :
         {0.f, 20.f, -20.f, 40.f, -40.f, 60.f, -60.f, 90.f, -90.f, 120.f, -120.f, 150.f, -150.f, 180.f}) {
        const engine::Vec2 candidate = Rotated(direction, turn);
        if (RunIsSafe(floor, at, candidate, reach, safeOnly))
            return candidate;
    }
    return Hold(floor, at);
}

bool ArenaPilot::RunIsSafe(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 direction, float reach,
                           bool safeOnly) const {
    const engine::Vec2 end = at + direction * reach;
    if (!floor.RunLands(at, direction, reach, kMaxGap))
        return false;
    if (safeOnly && floor.Clearance(end, true) < 0)
        return false;
    if (InDanger(at)) {
        // Already within a blast: any way out that gets farther from every bomb near.
        for (const engine::Vec2& mark : _bombMarks) {
            if (glm::distance(mark, at) < kBombReach && glm::distance(mark, end) <= glm::distance(mark, at)) {
                return false;
            }
        }
        return true;
    }
    constexpr int kSamples = 8;
    for (int sample = 1; sample <= kSamples; ++sample) {
        if (InDanger(at + direction * (reach * static_cast<float>(sample) / kSamples)))
            return false;
    }
    return true;
}

engine::Vec2 ArenaPilot::Hold(const ArenaFloor& floor, engine::Vec2 at) const {
    if (floor.Clearance(at) >= kStandMargin)
        return {0, 0};
    // Never stand on an edge or over a gap: step back towards the middle.
    int piece = floor.PieceAt(at, -1.0f);
    if (piece < 0)
        piece = floor.NearestPiece(at);
    if (piece < 0)
        return {0, 0};
    return Towards(at, floor.pieces()[piece].centre);
}

engine::Vec2 ArenaPilot::WalkTiles(const ArenaFloor& floor, GameController& arena, engine::Vec2 at) {
    const std::vector<ArenaFloor::Piece>& pieces = floor.pieces();
    int target = -1;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].platform == _tile && pieces[index].safe)
            target = static_cast<int>(index);
    }
    if (target < 0 || glm::distance(at, pieces[target].centre) < kTileReached) {
        std::vector<engine::Vec2> bots;
        for (const auto& bot : arena.GetBots()) {
            if (bot)
                bots.push_back(Flat(bot->transform().position()));
        }
        // The next tile: a whole neighbour among many whole tiles, ahead
        // rather than behind, and away from the bots (they crumble tiles too).
        float bestScore = -std::numeric_limits<float>::max();
        target = -1;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const ArenaFloor::Piece& piece = pieces[index];
            const float distance = glm::distance(at, piece.centre);
            if (!piece.safe || distance < kTileStepMin || distance > kTileStepMax)
                continue;
            int whole = 0;
            for (const ArenaFloor::Piece& other : pieces) {
                whole +=
                    (&other != &piece && other.safe && glm::distance(other.centre, piece.centre) < kTileArea);
            }
            int botsNear = 0;
            for (const engine::Vec2& bot : bots)
                botsNear += glm::distance(bot, piece.centre) < kTileBotNear;
            const float score = static_cast<float>(whole) +
                                0.8f * glm::dot(Towards(at, piece.centre), _heading) -
                                0.7f * static_cast<float>(botsNear);
            if (score > bestScore) {
                bestScore = score;
                target = static_cast<int>(index);
            }
        }
        if (target < 0)
            target = floor.NearestPiece(at, true);
        _tile = target >= 0 ? pieces[target].platform : -1;
    }
    if (target >= 0) {
        const engine::Vec2 direction = Towards(at, pieces[target].centre);
        if (glm::length(direction) > 0)
            _heading = direction;
    }
    return _heading * kTileWalk;
}

engine::Vec2 ArenaPilot::WithGrabPack(Player& player, engine::Vec2 stick, bool canStop) {
    Scanner* scanner = player.scanner.Get();
    if (player.hitAllow() || !scanner)
        return stick;
    if (_releaseFrames > 0) {
        --_releaseFrames;
        return {0, 0};
    }
    _movingFrames = glm::length(stick) > 0 ? _movingFrames + 1 : 0;
    if (canStop && _movingFrames >= kMinRunFrames && !scanner->isSmashing() && !scanner->Targets().empty()) {
        _releaseFrames = kFireFrames - 1;
        _movingFrames = 0;
        return {0, 0};
    }
    return stick;
}

}  // namespace game
