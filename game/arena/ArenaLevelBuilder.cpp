/*
 * Assembles a level in the controller's world and answers spatial questions about it. A build goes
 * player, map, scenery, then bots: bot placement reads Player::Instance and the live platforms, so
 * both must exist first. Player and bots are children of the controller and go with TearDownLevel,
 * while map and scenery are root objects that stay until ReplaceMap or ReplaceScenery swaps them.
 * The controller owns the list of live bots, which this class fills and clears. A template that
 * fails is logged and leaves a null, so the later steps check for one.
 */
#include "game/arena/ArenaLevelBuilder.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/ArenaMaterials.h"
#include "game/arena/Background.h"
#include "game/arena/Bomb.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/arena/IKController.h"
#include "game/arena/Map.h"
#include "game/arena/MapBonusFall.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"
#include "game/arena/SceneryTemplates.h"

namespace game {

namespace {

constexpr float kPlayerClearance = 2;  // no bot starts this close to the player
constexpr float kBotClearance = 0.5f;  // nor this close to another bot
constexpr float kSpawnLift = 0.15f;    // falling-tiles start points are lifted off the tile
constexpr engine::Vec3 kFirstBotCandidate{0, 0, 1};

}  // namespace

void ArenaLevelBuilder::TearDownLevel() {
    // Loops over a copy of the child list, since tearing a child down may change the list being
    // walked.
    for (engine::Transform* child : std::vector<engine::Transform*>(_arena.transform().children())) {
        GameController::TearDown(&child->gameObject());
    }
    // Bombs still falling belong to the old level too, though they hang from nothing.
    for (Bomb* bomb : _arena.world().FindObjectsOfType<Bomb>())
        GameController::TearDown(&bomb->gameObject());
    // Emptied along with the objects, because BuildFallingTiles counts this list against its limit
    // and FindBotPlace measures distances to its entries.
    _arena.GetBots().clear();
}

// The new player's kill count and the cameras' targets are set before Init runs, so Init already
// finds them in place.
Player* ArenaLevelBuilder::CreatePlayer(int killCount) {
    if (!_arena.playerTemplate) {
        engine::Log::Error("GameController: no player template");
        return nullptr;
    }
    engine::GameObject* object = _arena.world().Instantiate(_arena.playerTemplate, &_arena.transform());
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error("GameController: the player template makes no Player");
        GameController::TearDown(object);
        return nullptr;
    }
    player->killCount = killCount;
    // The cameras outlive the player, so each new player has to be handed to them again; either
    // camera may be missing.
    if (_arena.vCam)
        _arena.vCam->follow = &player->transform();
    if (_arena.closeVCam)
        _arena.closeVCam->follow = &player->transform();
    player->Init();
    return player;
}

// Here MapType is the component class to look for, and it hides the MapType that BuildArena turns
// into an index. The old map goes before the new template is tried, so after a failure map() is
// null rather than the previous level's map.
template <typename MapType>
MapType* ArenaLevelBuilder::ReplaceMap(const engine::Template& factory) {
    if (_map)
        GameController::TearDown(&_map->gameObject());
    _map.Reset();
    if (!factory) {
        engine::Log::Error("GameController: no map template for this level");
        return nullptr;
    }
    // Made without a parent, so TearDownLevel's walk over the controller's children does not reach
    // it and this method has to remove it.
    engine::GameObject* object = _arena.world().Instantiate(factory);
    auto* map = object ? object->GetComponent<MapType>() : nullptr;
    if (!map) {
        engine::Log::Error("GameController: the map template makes no map of the right kind");
        GameController::TearDown(object);
        return nullptr;
    }
    _map = map;
    return map;
}

void ArenaLevelBuilder::ReplaceScenery(const TemplateId& background, bool showBoard) {
    if (_background)
        GameController::TearDown(&_background->gameObject());
    _background.Reset();
    StickerRounds& rounds = _arena.stickerRounds();
    // The sticker rounds still hold the old scenery's renderers, so they are detached first; every
    // early return below then leaves the rounds without a board.
    rounds.SetBoard(nullptr, nullptr);
    const engine::Template* factory = SceneryTemplates::Find(background);
    engine::GameObject* object = factory ? _arena.world().Instantiate(*factory) : nullptr;
    Background* scenery = object ? object->GetComponent<Background>() : nullptr;
    if (!scenery) {
        engine::Log::Error("GameController: no scenery \"" + background + "\"");
        GameController::TearDown(object);
        return;
    }
    _background = scenery;
    // In bonus and falling-tiles levels the board is hidden and the rounds stay detached from it.
    if (!showBoard) {
        if (scenery->boardContainer)
            scenery->boardContainer->SetActive(false);
        return;
    }
    // The board is set before it is cleared, so that the clearing reaches the new renderers.
    rounds.SetBoard(scenery->boardBgRend.Get(), scenery->boardStickerRend.Get());
    rounds.ClearBoard();
}

void ArenaLevelBuilder::SetFog(const Color& color) {
    _arena.world().System<engine::RenderSystem>().environment().fogColor = color;
}

void ArenaLevelBuilder::BuildArena(const LevelConfig& config, bool isBonusLevel, int botCount) {
    Player* player = CreatePlayer(0);
    // The value of the map type is the index into mapTemplates, so the order of that list must
    // match it. An index past the end gives an empty template, which ReplaceMap logs and answers
    // with null.
    const auto mapIndex =
        isBonusLevel ? static_cast<std::size_t>(MapType::Bonus) : static_cast<std::size_t>(config.MapType);
    const std::vector<engine::Template>& templates = _arena.mapTemplates;
    Map* map = ReplaceMap<Map>(mapIndex < templates.size() ? templates[mapIndex] : engine::Template{});
    if (map)
        map->SetRandomPlatformsColor();

    // Without a theme the scenery and fog colour of the previous level stay as they are.
    if (config.Theme) {
        ReplaceScenery(config.Theme->Background, !isBonusLevel);
        SetFog(config.Theme->FogColor);
    }
    // The scenery's figure gets the new player to look at on each build, as the previous player is
    // gone.
    if (_background && _background->ikController && player) {
        _background->ikController->lookObj = &player->transform();
        _background->ikController->ikActive = true;
    }

    // The first try for every bot is one unit along Z from the player. That is inside
    // kPlayerClearance, scoring at most 1 / 2 = 0.5, so it mostly serves as the first fallback
    // while random points do the real work.
    const engine::Vec3 start =
        (player ? player->transform().position() : engine::Vector3::zero) + kFirstBotCandidate;
    // Without a map there are no bots at all. Each bot is in the list before the next place is
    // sought, so later ones keep clear of it.
    for (int botIndex = 0; botIndex < botCount && map; ++botIndex)
        CreateBot(FindBotPlace(start));
    // The bots are put to sleep only after the last is placed, so the overlap tests above ran
    // while the earlier ones were still active.
    for (const auto& bot : _arena.GetBots())
        bot->gameObject().SetActive(false);
}

void ArenaLevelBuilder::BuildFallingTiles(const LevelConfig& config, int maxBots) {
    Player* player = CreatePlayer(0);
    auto* map = ReplaceMap<MapBonusFall>(_arena.mapBonusFall);
    if (map && player && map->playerSpawnTrans) {
        // Moves the player off the place Init gave it; without a map or a spawn point it keeps
        // that place.
        player->transform().SetPosition(map->playerSpawnTrans->position() + engine::Vec3(0, kSpawnLift, 0));
    }
    if (config.Theme) {
        ReplaceScenery(config.Theme->Background, false);
        SetFog(config.Theme->FogColor);
    }
    if (map) {
        for (const auto& spawn : map->botSpawnTransList) {
            // The limit counts bots really made, so an empty spawn entry or a failed template does
            // not use up a slot: with maxBots 3 and the second entry empty, entries 1, 3 and 4 get
            // bots.
            if (spawn && static_cast<int>(_arena.GetBots().size()) < maxBots)
                CreateBot(spawn->position() + engine::Vec3(0, kSpawnLift, 0));
        }
    }
    for (const auto& bot : _arena.GetBots())
        bot->gameObject().SetActive(false);
}

// Tests colliders, not centres, so a candidate fails as soon as any part of a player or bot
// reaches into the sphere.
bool ArenaLevelBuilder::PlaceIsFree(const engine::Vec3& candidate) const {
    auto& physics = _arena.world().System<engine::PhysicsWorld>();
    return !physics.CheckSphere(candidate, kPlayerClearance, _arena.playerLayer) &&
           !physics.CheckSphere(candidate, kBotClearance, _arena.botLayer);
}

engine::Vec3 ArenaLevelBuilder::FindBotPlace(const engine::Vec3& start) const {
    // The clearance of a point measured by distances, for the fallback: how
    // close it comes to breaking either rule (above 1: both kept).
    const Player* player = Player::Instance.Get();
    const std::vector<engine::Ref<Bot>>& bots = _arena.GetBots();
    auto clearance = [&](const engine::Vec3& point) {
        // The worst ratio decides: 3 units from the player gives 1.5, 0.4 from a bot gives 0.8,
        // and the point scores 0.8. With nobody around the score stays at the maximum.
        float score = std::numeric_limits<float>::max();
        if (player)
            score = glm::distance(point, player->transform().position()) / kPlayerClearance;
        for (const auto& bot : bots) {
            if (bot)
                score = std::min(score, glm::distance(point, bot->transform().position()) / kBotClearance);
        }
        return score;
    };
    engine::Vec3 candidate = start;
    engine::Vec3 best = start;
    // Below any possible score, so the first refused candidate always becomes the best so far.
    float bestClearance = -1;
    // The start counts as the first try, so at most 199 random points are tested. The limit keeps
    // a crowded or tiny map from looping for ever.
    for (int attempt = 0; attempt < kMaxPlacementTries; ++attempt) {
        if (PlaceIsFree(candidate))
            return candidate;
        if (const float score = clearance(candidate); score > bestClearance) {
            bestClearance = score;
            best = candidate;
        }
        candidate = GetRandomPos();
    }
    engine::Log::Warning("GameController: no free place for a bot after " +
                         std::to_string(kMaxPlacementTries) + " tries; it starts at the freest point found");
    return best;
}

Bot* ArenaLevelBuilder::CreateBot(const engine::Vec3& position) {
    if (!_arena.botTemplate) {
        engine::Log::Error("GameController: no bot template");
        return nullptr;
    }
    engine::GameObject* object = _arena.world().Instantiate(
        _arena.botTemplate, position, engine::Quaternion::identity, &_arena.transform());
    Bot* bot = object ? object->GetComponent<Bot>() : nullptr;
    if (!bot) {
        engine::Log::Error("GameController: the bot template makes no Bot");
        GameController::TearDown(object);
        return nullptr;
    }
    // Listed only once a Bot component is found, so the list never takes in a failed object.
    _arena.GetBots().emplace_back(bot);
    return bot;
}

// Points take the player's height, not the platform's, so that the spheres of PlaceIsFree are
// tested on the level where the characters stand. Without a player the height is 0, and without
// platforms the point is above or at the origin.
engine::Vec3 ArenaLevelBuilder::GetRandomPos() const {
    const std::vector<Platform*> platforms = _arena.LivePlatforms();
    const Player* player = Player::Instance.Get();
    const float height = player ? player->transform().position().y : 0;
    if (platforms.empty())
        return {0, height, 0};

    engine::Random& random = engine::Random::Shared();
    const Platform* platform = platforms[random.Range(0, static_cast<int>(platforms.size()))];
    const auto* collider = platform->GetComponent<engine::Collider>();
    const engine::Bounds bounds = collider ? collider->bounds() : engine::Bounds::Empty();
    // A platform with no collider, or with empty bounds, offers only its own position.
    if (bounds.IsEmpty()) {
        const engine::Vec3 at = platform->transform().position();
        return {at.x, height, at.z};
    }
    // Picks within the collider's axis-aligned box: a centre x of 4 with an extent of 1.5 gives
    // 2.5 to 5.5. On a platform that does not fill its box, a point can land beside it.
    const float x = random.Range(bounds.center.x - bounds.extents.x, bounds.center.x + bounds.extents.x);
    const float z = random.Range(bounds.center.z - bounds.extents.z, bounds.center.z + bounds.extents.z);
    return {x, height, z};
}

// Returns the platform's own position, unlike GetRandomPos, which spreads over the surface at the
// player's height. If no platform is left at all, the answer is the origin, which callers cannot
// tell from a real place.
engine::Vec3 ArenaLevelBuilder::GetRandomPlatformPos(bool willPlatformFall) const {
    const std::vector<Platform*> platforms = _arena.LivePlatforms();
    std::vector<const Platform*> group;
    for (const Platform* platform : platforms) {
        if (platform->willFall == willPlatformFall)
            group.push_back(platform);
    }
    // Between rounds every platform will fall, yet a bot that gets stuck
    // still asks for a staying one: any platform will do then.
    if (group.empty())
        group.assign(platforms.begin(), platforms.end());
    if (group.empty())
        return engine::Vector3::zero;
    return group[engine::Random::Shared().Range(0, static_cast<int>(group.size()))]->transform().position();
}

std::vector<Bot*> ArenaLevelBuilder::GetNearbyBots(const engine::Vec3& pos, float radius) const {
    std::vector<Bot*> found;
    // A bot has colliders on its root and limbs, so one bot can turn up several times. Each hit is
    // traced up to its Bot and kept once, in the order the query found them.
    for (engine::Collider* collider :
         _arena.world().System<engine::PhysicsWorld>().OverlapSphere(pos, radius, _arena.botLayer)) {
        Bot* bot = collider->gameObject().GetComponentInParent<Bot>();
        if (bot && std::find(found.begin(), found.end(), bot) == found.end())
            found.push_back(bot);
    }
    return found;
}

bool ArenaLevelBuilder::CheckPlayer(const engine::Vec3& pos, float radius) const {
    return _arena.world().System<engine::PhysicsWorld>().CheckSphere(pos, radius, _arena.playerLayer);
}

}  // namespace game
