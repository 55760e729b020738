#include "game/automation/ArenaPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/arena/Bomb.h"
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
constexpr float kLookAhead = 1.6f;     // a run is checked this far ahead
constexpr float kMinReach = 0.7f;      // ... and never less, so the player keeps off the edge
constexpr float kRunThrough = 0.6f;    // a charge aims this far beyond the bot
constexpr float kBombThreat = ArenaPilot::kBombReach + 2.0f;  // bombs this near send the player to safety
constexpr float kBombedPlatform = 0.6f;  // a bomb this near a platform's centre is meant for it
constexpr double kGiveUpChase = 2.5;   // seconds without getting nearer before a bot is left alone
constexpr double kIgnoreFor = 4;
constexpr int kFireFrames = 3;         // frames of zero stick that fire the grab pack (some frames have no step)
constexpr int kMinRunFrames = 3;       // the pack fires only after a run
constexpr float kTileReached = 0.35f;
constexpr float kTileStepMin = 0.8f;   // the next tile: a neighbour of the one under the player
constexpr float kTileStepMax = 1.8f;
constexpr float kTileNeighbour = 1.35f;
constexpr float kTileBotNear = 1.2f;

engine::Vec2 Flat(const engine::Vec3& point) { return {point.x, point.z}; }

engine::Vec2 Rotated(engine::Vec2 direction, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine};
}

engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 offset = to - from;
    const float length = glm::length(offset);
    return length > 1e-4f ? offset / length : engine::Vec2{0, 0};
}

const Platform* PlatformOf(const GameController& arena, const ArenaFloor::Piece& piece) {
    const Map* map = arena.map();
    if (!map || piece.platform < 0 || piece.platform >= static_cast<int>(map->platforms.size())) return nullptr;
    return map->platforms[piece.platform].Get();
}

}  // namespace

void ArenaPilot::Reset() {
    _bombMarks.clear();
    _roundAnnounced = false;
    _releaseFrames = 0;
    _movingFrames = 0;
    _tile = -1;
    _heading = {0, 1};
    _target = engine::Ref<Bot>();
    _ignored.clear();
}

engine::Vec2 ArenaPilot::Steer(engine::World& world, GameController& arena, Player& player) {
    _now = world.time().time;
    if (!arena.map()) return {0, 0};
    const engine::Vec3 feet = player.transform().position();
    const engine::Vec2 at = Flat(feet);
    ArenaFloor floor = ArenaFloor::OfMap(*arena.map(), feet.y, kFeetBelow, kFeetAbove);
    if (floor.empty()) return {0, 0};
    MarkHazards(world, arena, floor);

    engine::Vec2 stick{0, 0};
    if (arena.currentLevelType == LEVEL_TYPE::BONUS_FALL) {
        stick = WalkTiles(floor, arena, at);
    } else {
        bool threatened = _roundAnnounced;
        for (const engine::Vec2& mark : _bombMarks) threatened = threatened || glm::distance(mark, at) < kBombThreat;
        if (!threatened) {
            stick = Attack(floor, arena, feet.y, at, -1);
        } else if (StandsSafe(floor, at)) {
            stick = Attack(floor, arena, feet.y, at, floor.PieceAt(at, 0, true));
        } else {
            const int goal = SafeGoal(floor, at);
            stick = goal >= 0 ? GoTo(floor, at, floor.pieces()[goal].centre, kArrive, false) : Hold(floor, at);
        }
    }
    return WithGrabPack(player, stick, floor.Clearance(at) >= kStandMargin);
}

void ArenaPilot::MarkHazards(engine::World& world, GameController& arena, ArenaFloor& floor) {
    _bombMarks.clear();
    for (const game::Bomb* bomb : world.FindObjectsOfType<game::Bomb>()) {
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
    _roundAnnounced = false;
    if (arena.currentLevelType == LEVEL_TYPE::DEFAULT) {
        for (const Platform* platform : arena.map()->LivePlatforms()) {
            _roundAnnounced = _roundAnnounced || (platform->isShow && !platform->willFall);
        }
    }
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
        if (piece.safe && !InDanger(piece.centre)) candidates.push_back(static_cast<int>(index));
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
        return glm::distance(floor.pieces()[a].centre, at) < glm::distance(floor.pieces()[b].centre, at);
    });
    for (int candidate : candidates) {
        if (floor.Crossable(at, floor.pieces()[candidate].centre, kMaxGap)) return candidate;
    }
    int from = floor.PieceAt(at);
    if (from < 0) from = floor.NearestPiece(at);
    for (int candidate : candidates) {
        if (!floor.Route(from, candidate, kMaxGap).empty()) return candidate;
    }
    return -1;
}

bool ArenaPilot::IsIgnored(const Bot* bot) {
    std::erase_if(_ignored, [&](const auto& entry) { return !entry.first || entry.second <= _now; });
    return std::any_of(_ignored.begin(), _ignored.end(), [&](const auto& entry) { return entry.first == bot; });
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
                                int withinPiece) {
    Bot* best = nullptr;
    engine::Vec2 bestAt{0, 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : arena.GetBots()) {
        Bot* bot = entry.Get();
        if (!bot || bot->isSmashed() || IsIgnored(bot)) continue;
        const engine::Vec3 position = bot->transform().position();
        if (position.y < feet - kFeetBelow) continue;  // already falling
        const engine::Vec2 point = Flat(position);
        if (InDanger(point)) continue;
        if (withinPiece >= 0 ? ArenaFloor::Inside(floor.pieces()[withinPiece], point) < 0.1f
                             : floor.Clearance(point) < -0.1f) {
            continue;
        }
        const float distance = glm::distance(at, point);
        if (distance < bestDistance) {
            best = bot;
            bestAt = point;
            bestDistance = distance;
        }
    }
    if (!best) {
        _target = engine::Ref<Bot>();
        if (withinPiece >= 0) return GoTo(floor, at, floor.pieces()[withinPiece].centre, kArrive, true);
        return Hold(floor, at);
    }
    TrackTarget(best, bestDistance);
    const engine::Vec2 through = bestAt + Towards(at, bestAt) * kRunThrough;
    return GoTo(floor, at, through, 0, withinPiece >= 0);
}

engine::Vec2 ArenaPilot::GoTo(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 goal, float arrive,
                              bool safeOnly) const {
    if (glm::distance(at, goal) <= std::max(arrive, 1e-3f)) return Hold(floor, at);
    engine::Vec2 aim = goal;
    if (!floor.Crossable(at, goal, kMaxGap)) {
        int from = floor.PieceAt(at);
        if (from < 0) from = floor.NearestPiece(at);
        int to = floor.PieceAt(goal);
        if (to < 0) to = floor.NearestPiece(goal);
        const std::vector<int> route = floor.Route(from, to, kMaxGap);
        if (route.size() >= 2) aim = floor.pieces()[route[1]].centre;
    }
    const float reach = std::clamp(glm::distance(at, aim) + 0.3f, kMinReach, kLookAhead);
    return Guard(floor, at, Towards(at, aim), reach, safeOnly);
}

engine::Vec2 ArenaPilot::Guard(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 direction, float reach,
                               bool safeOnly) const {
    if (glm::length(direction) <= 0) return Hold(floor, at);
    for (float turn : {0.f, 20.f, -20.f, 40.f, -40.f, 60.f, -60.f, 90.f, -90.f, 120.f, -120.f, 150.f, -150.f, 180.f}) {
        const engine::Vec2 candidate = Rotated(direction, turn);
        if (RunIsSafe(floor, at, candidate, reach, safeOnly)) return candidate;
    }
    return Hold(floor, at);
}

bool ArenaPilot::RunIsSafe(const ArenaFloor& floor, engine::Vec2 at, engine::Vec2 direction, float reach,
                           bool safeOnly) const {
    const engine::Vec2 end = at + direction * reach;
    if (!floor.Crossable(at, end, kMaxGap)) return false;
    if (safeOnly && floor.Clearance(end, true) < 0) return false;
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
        if (InDanger(at + direction * (reach * static_cast<float>(sample) / kSamples))) return false;
    }
    return true;
}

engine::Vec2 ArenaPilot::Hold(const ArenaFloor& floor, engine::Vec2 at) const {
    if (floor.Clearance(at) >= kStandMargin) return {0, 0};
    // Never stand on an edge or over a gap: step back towards the middle.
    int piece = floor.PieceAt(at, -1.0f);
    if (piece < 0) piece = floor.NearestPiece(at);
    if (piece < 0) return {0, 0};
    return Towards(at, floor.pieces()[piece].centre);
}

engine::Vec2 ArenaPilot::WalkTiles(const ArenaFloor& floor, GameController& arena, engine::Vec2 at) {
    const std::vector<ArenaFloor::Piece>& pieces = floor.pieces();
    int target = -1;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].platform == _tile && pieces[index].safe) target = static_cast<int>(index);
    }
    if (target < 0 || glm::distance(at, pieces[target].centre) < kTileReached) {
        std::vector<engine::Vec2> bots;
        for (const auto& bot : arena.GetBots()) {
            if (bot) bots.push_back(Flat(bot->transform().position()));
        }
        // The next tile: a whole neighbour among many whole tiles, ahead
        // rather than behind, and away from the bots (they crumble tiles too).
        float bestScore = -std::numeric_limits<float>::max();
        target = -1;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const ArenaFloor::Piece& piece = pieces[index];
            const float distance = glm::distance(at, piece.centre);
            if (!piece.safe || distance < kTileStepMin || distance > kTileStepMax) continue;
            int whole = 0;
            for (const ArenaFloor::Piece& other : pieces) {
                whole += (&other != &piece && other.safe && glm::distance(other.centre, piece.centre) < kTileNeighbour);
            }
            int botsNear = 0;
            for (const engine::Vec2& bot : bots) botsNear += glm::distance(bot, piece.centre) < kTileBotNear;
            const float score = static_cast<float>(whole) + 0.8f * glm::dot(Towards(at, piece.centre), _heading) -
                                0.7f * static_cast<float>(botsNear);
            if (score > bestScore) {
                bestScore = score;
                target = static_cast<int>(index);
            }
        }
        if (target < 0) target = floor.NearestPiece(at, true);
        _tile = target >= 0 ? pieces[target].platform : -1;
    }
    if (target >= 0) {
        const engine::Vec2 direction = Towards(at, pieces[target].centre);
        if (glm::length(direction) > 0) _heading = direction;
    }
    return _heading * kTileWalk;
}

engine::Vec2 ArenaPilot::WithGrabPack(Player& player, engine::Vec2 stick, bool canStop) {
    Scanner* scanner = player.scanner.Get();
    if (player.hitAllow() || !scanner) return stick;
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
