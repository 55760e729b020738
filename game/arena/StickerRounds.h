#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ThemeConfig.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameController;
class Platform;

// The hazard of an ordinary arena level, for its controller: round after
// round a sticker is announced on the scenery board and on the safe
// platforms (decoys on some others), the bots are sent off, a 3-2-1
// count-down runs, and every platform without the announced sticker drops
// away for two seconds. A round lasts 2 + 1.5 + 3 + 2 = 8.5 s. The routine
// runs on the controller, so the controller's StopAllRoutines ends it.
class StickerRounds {
public:
    explicit StickerRounds(GameController& arena) : _arena(arena) {}

    // The round's doomed platforms are away: bots stop steering.
    bool platformsFalling = false;

    // A new level: no round played yet, and the theme's stickers.
    void Reset();
    void SetStickers(std::vector<ThemeConfig::Sticker> stickers) { _stickers = std::move(stickers); }
    // The scenery board that announces the sticker; none in bonus levels.
    void SetBoard(engine::MeshRenderer* plate, engine::SpriteRenderer* picture);
    // The board's plate blank and its picture cleared.
    void ClearBoard();

    // One round after another until the controller stops it; logs and ends
    // at once without a map or a sticker.
    engine::Routine Routine();
    // The board and every plate blank, every platform doomed again (the
    // state between rounds).
    void ClearRound();

    int roundCount() const { return _roundCount; }
    const std::vector<ThemeConfig::Sticker>& stickers() const { return _stickers; }

    // Safe platforms of a round: from max(side - round, 1) to side (round
    // taken as 1 below 3), side = floor(sqrt(platformCount)); drawn.
    static int SafePlatformCount(int platformCount, int round);
    // Decoys of a round: 2 below two safe platforms, else floor(1.5 x safe).
    static int DecoyCount(int safeCount);

    // Level 1 shows the way to the nearest safe platform (the marker over it
    // and the arrow at the player's feet) until the player has survived a
    // sticker round or won a level once. GuideLearned clears the flag (true
    // when it was set); the caller saves it.
    static bool GuideWanted();
    static bool GuideLearned();

private:
    void AnnounceSticker(bool highlightSafe);
    void ShowIndicator();
    void OrderBots();
    void RestorePlatforms();
    // The safe platform nearest to the player (the first in map order on a
    // tie); null when none is safe.
    Platform* NearestSafePlatform() const;

    GameController& _arena;
    int _roundCount = 0;
    std::vector<ThemeConfig::Sticker> _stickers;
    engine::Ref<engine::MeshRenderer> _boardBgRend;
    engine::Ref<engine::SpriteRenderer> _boardStickerRend;
};

}  // namespace game
