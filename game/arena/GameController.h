#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "game/core/GameTypes.h"
#include "game/core/LevelConfig.h"
#include "game/arena/ArenaLevelBuilder.h"
#include "game/arena/BombRain.h"
#include "game/arena/MatchPhase.h"
#include "game/arena/StickerRounds.h"
#include "game/core/SingletonDestroy.h"
#include "game/flow/LevelResult.h"
#include "game/flow/PracticeMatch.h"

namespace engine {
class FramingTransposer;
class MeshRenderer;
class SpriteRenderer;
class Transform;
class VirtualCamera;
struct Material;
}  // namespace engine

namespace game {

class Background;
class Bot;
class CountDownTimer;
class Map;
class Platform;
class Player;

// The arena controller of the "Gameplay" scene. It builds a level without
// reloading the scene (Init, through its ArenaLevelBuilder: map, scenery,
// player and bots, cameras reset), runs the match (StartGame: the
// StickerRounds of ordinary levels, the BombRain of bomb levels), keeps the
// live bot list, and ends the level: won when no bot is left (OnKillAllBot,
// then LevelPass started by the player), lost when the player touches the
// ground or is bombed (LevelFail), after which Revive may continue an
// ordinary level. The match's phase is one MatchPhase. Owns the player and
// bots as its children; the map and scenery are separate root objects it
// replaces at every Init. The level flow hears how a level ended.
class GameController : public SingletonDestroy<GameController> {
public:
    // --- editor data (set by the scene factory) ---------------------------
    std::shared_ptr<engine::Material> blankMat;  // board plate and platform plates between rounds
    std::vector<engine::Template> mapTemplates;  // indexed by MapType; entry 4 is the bonus map
    engine::Template mapBonusFall;               // the map of BONUS_FALL levels
    engine::Template playerTemplate;
    engine::Template botTemplate;
    engine::Ref<CountDownTimer> countDownTimer;
    engine::LayerMask playerLayer;
    engine::LayerMask botLayer;
    engine::Template bombTemplate;
    engine::Ref<engine::Transform> indicator;      // the first level's guide to the safe platform
    engine::Ref<engine::VirtualCamera> vCam;       // play camera, follows the player
    engine::Ref<engine::VirtualCamera> closeVCam;  // close-up, active while no match runs

    // --- run-time state ---------------------------------------------------
    engine::Signal<> OnKillAllBot;  // dispatched whenever the live bot list is found empty
    float vCamInitDistance = 0;     // camera distances as authored, recorded at Start
    float closeVCamInitDistance = 0;
    LEVEL_TYPE currentLevelType =
        LEVEL_TYPE::DEFAULT;  // the built level's: a practice match's while one is built

    // A practice match is built or played: nothing it does is paid, saved or counted.
    bool practicing() const { return _practice.has_value(); }
    // The type of the player's next real level: currentLevelType, except
    // while a practice match stands in for that level.
    LEVEL_TYPE ProgressLevelType() const { return _practice ? _levelTypeBeforePractice : currentLevelType; }

    MatchPhase phase() const { return _phase; }
    // The match has started (running, or won or lost since).
    bool isGameStart() const {
        return _phase == MatchPhase::Running || _phase == MatchPhase::Won || _phase == MatchPhase::Lost;
    }
    // The level has ended, won or lost, before or after its match started.
    bool isLevelPass() const { return _phase != MatchPhase::Built && _phase != MatchPhase::Running; }
    // A sticker round's doomed platforms are away: bots stop steering. Stays
    // set when the level ends during the drop, until a revive or the next level.
    bool isPlatformFalling() const { return _rounds.platformsFalling; }

    // The framing bodies of the two cameras (their camera distance); null
    // when the camera is gone.
    engine::FramingTransposer* vCamFT() const;
    engine::FramingTransposer* closeVCamFT() const;
    // Both camera distances := their recorded initial distance * factor
    // (the player widens the view as it grows).
    void SetCameraDistanceFactor(float factor);

    void Start() override;
    void Update() override;

    // --- level set-up -----------------------------------------------------
    // Builds level `level` (from 1) of the given type: tears down the
    // previous level, then places map, scenery, player and inactive bots.
    // Nothing runs until StartGame. An unknown type does nothing; a missing
    // level configuration or template is logged and leaves no level.
    void Init(int level, LEVEL_TYPE levelType);
    // Builds a practice match in place of the next level: the theme's map
    // and scenery, the chosen number of bots and the hazard, played as the
    // level type it returns (sticker rounds DEFAULT, crumbling tiles
    // BONUS_FALL, bomb rain BONUS_BOMB, none BONUS). The next Init ends it.
    LEVEL_TYPE InitPractice(const PracticeOptions& options);

    // A random point on a random platform, at the player's height (the
    // origin's height without a player); the origin without platforms.
    engine::Vec3 GetRandomPos() const { return _builder.GetRandomPos(); }
    // The position of a random platform that will fall (true) or stay
    // (false) this round. When that group is empty (between rounds no
    // platform stays) any platform is taken; the origin without platforms.
    engine::Vec3 GetRandomPlatformPos(bool willPlatformFall) const {
        return _builder.GetRandomPlatformPos(willPlatformFall);
    }
    // The distinct bots with a collider on botLayer within radius of pos, in
    // the order the overlap query reports them.
    std::vector<Bot*> GetNearbyBots(const engine::Vec3& pos, float radius) const {
        return _builder.GetNearbyBots(pos, radius);
    }
    // Whether any collider on playerLayer lies within radius of pos.
    bool CheckPlayer(const engine::Vec3& pos, float radius) const {
        return _builder.CheckPlayer(pos, radius);
    }
    // The live bot list itself; entries leave it through RemoveBot.
    std::vector<engine::Ref<Bot>>& GetBots() { return _bots; }

    // --- match ------------------------------------------------------------
    // Starts the match once: name tag, grab pack in BONUS levels, bots
    // activated, the play camera live, and the level type's hazard routine.
    void StartGame();
    // Takes a bot out of the live list (in BONUS_FALL levels the level flow
    // hears how many remain), then CheckBot.
    void RemoveBot(Bot* bot);
    // One knock-out credited to the player: Player::IncreaseSize.
    void IncreasePlayerSize();
    // Dispatches OnKillAllBot when the live list is empty; true while bots remain.
    bool CheckBot();
    // The level-won routine; the player starts it on itself when it starts
    // its winning dance. Ends at once when the match has already ended;
    // after 1 s reports the win to the level flow.
    engine::Routine LevelPass(int killCount);
    // The player has lost: close-up camera, hazards stopped, and the loss
    // reported to the level flow (which opens the defeat screen). Does
    // nothing once the match has ended.
    void LevelFail();
    // Continues a lost ordinary level with a new player that keeps the kill
    // count, every platform back and blank, and a new sticker round. The
    // level flow reopens the play screen.
    void Revive();

    // --- read access for the rest of the arena and for tests ---------------
    Map* map() const { return _builder.map(); }
    Background* background() const { return _builder.background(); }
    int stickerRoundCount() const { return _rounds.roundCount(); }
    float playTime() const { return _playTime; }
    const std::vector<ThemeConfig::Sticker>& stickers() const { return _rounds.stickers(); }
    StickerRounds& stickerRounds() { return _rounds; }
    // The saved level number, or the level Init last built when there is no saved data.
    int CurrentLevel() const;
    // The map's live platforms; none without a map.
    std::vector<Platform*> LivePlatforms() const;

    // Deactivates at once (colliders leave the physics world, routines stop),
    // destroys at the end of the frame: a torn-down level never answers a
    // query of the level being built in the same frame.
    static void TearDown(engine::GameObject* object);

    // The tries of a bot placement before it settles for the freest point seen.
    static constexpr int kMaxPlacementTries = ArenaLevelBuilder::kMaxPlacementTries;

private:
    // Steps every kind of level starts with: the old level torn down,
    // cameras and count-down reset, routines stopped. The level's
    // configuration, or null (logged) when there is none.
    const LevelConfig* PrepareLevel(int level);
    void ResetForBuild();
    // The level a practice match of those options plays: the theme's last
    // level's map (its 4x4 form for more than kPracticeBotsPerSmallMap bots).
    static std::optional<LevelConfig> PracticeLevel(const PracticeOptions& options);
    // Reports the end of a practice match to the level flow.
    void EndPractice(bool won, int knockOuts);
    void SetCloseCamera(bool active);
    void RecordCameraDistances();
    // Stops the sticker or bomb routine and hides a count-down it was showing.
    void StopHazards();
    // What the level came to with that many kills, for the level flow.
    LevelResult Result(int kills) const;
    // The phase a win (true) or a loss ends the level in: before or after its start.
    MatchPhase EndedPhase(bool won) const;

    MatchPhase _phase = MatchPhase::Built;
    float _playTime = 0;
    std::vector<engine::Ref<Bot>> _bots;
    int _builtLevel = 1;  // the level Init last built (the saved level stands in for it when there is one)
    bool _cameraDistancesRecorded = false;
    std::optional<PracticeOptions> _practice;
    LEVEL_TYPE _levelTypeBeforePractice = LEVEL_TYPE::DEFAULT;
    double _startedAt = 0;  // game time of StartGame
    ArenaLevelBuilder _builder{*this};
    StickerRounds _rounds{*this};
    BombRain _bombs{*this};
};

}  // namespace game
