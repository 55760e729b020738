#pragma once

#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/ConfigTypes.h"
#include "game/core/LevelConfig.h"

namespace game {

class Background;
class Bot;
class GameController;
class Map;
class Platform;
class Player;

// Builds an arena level for its controller and answers where things are in
// it: the map and the scenery (root objects it replaces), the player and the
// bots (children of the controller, the bots placed clear of the player and
// of each other), and the random points and overlap queries the characters
// and hazards ask for. Uses the controller's editor data; the controller
// decides when to build.
class ArenaLevelBuilder {
public:
    explicit ArenaLevelBuilder(GameController& arena) : _arena(arena) {}

    // Tears down the previous level's children and the bombs still falling,
    // and empties the live bot list.
    void TearDownLevel();
    // An ordinary (isBonusLevel false) or bonus level of the configuration:
    // player, map (its platforms recoloured; a bonus level the bonus map),
    // scenery (the board only in an ordinary level) and fog, and botCount
    // sleeping bots.
    void BuildArena(const LevelConfig& config, bool isBonusLevel, int botCount);
    // The falling-tiles level: the player and a bot on each of the first
    // maxBots spawn points.
    void BuildFallingTiles(const LevelConfig& config, int maxBots);
    // A new player under the controller with that kill count, followed by
    // both cameras and placed by Player::Init; null (logged) without a template.
    Player* CreatePlayer(int killCount);

    engine::Vec3 GetRandomPos() const;
    engine::Vec3 GetRandomPlatformPos(bool willPlatformFall) const;
    std::vector<Bot*> GetNearbyBots(const engine::Vec3& pos, float radius) const;
    bool CheckPlayer(const engine::Vec3& pos, float radius) const;

    Map* map() const { return _map.Get(); }
    Background* background() const { return _background.Get(); }

    // The tries of a bot placement before it settles for the freest point seen.
    static constexpr int kMaxPlacementTries = 200;
    // The bots of a bonus level.
    static constexpr int kBonusBotCount = 15;

private:
    template <typename MapType>
    MapType* ReplaceMap(const engine::Template& factory);
    void ReplaceScenery(const TemplateId& background, bool showBoard);
    void SetFog(const Color& color);
    bool PlaceIsFree(const engine::Vec3& candidate) const;
    engine::Vec3 FindBotPlace(const engine::Vec3& start) const;
    Bot* CreateBot(const engine::Vec3& position);

    GameController& _arena;
    engine::Ref<Map> _map;
    engine::Ref<Background> _background;
};

}  // namespace game
