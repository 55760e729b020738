/*
 * Plays the sticker hazard as one coroutine that loops until it is stopped from outside: announce,
 * send the bots, count down, drop, restore. The platforms' willFall flags carry the result between
 * the steps: AnnounceSticker sets them, the drop and NearestSafePlatform read them, and ClearRound
 * dooms every platform again. So the marker and the bots' orders need an announcement already
 * made. _roundCount grows with each announcement and makes later rounds harder.
 */
#include "game/arena/StickerRounds.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/ArenaMaterials.h"
#include "game/arena/Bot.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/CountDownTimer.h"
#include "game/arena/GameController.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

constexpr float kBeforeAnnounce = 2;      // seconds before the sticker is shown
constexpr float kBeforeCountDown = 1.5f;  // then before the count-down
constexpr int kCountDownFrom = 3;
constexpr float kDropTime = 2;           // seconds the doomed platforms stay away
constexpr int kHighlightBelowLevel = 4;  // safe platforms glow in levels 1 to 3
constexpr int kDoomedOrderAbove = 5;     // a bot's draw above this sends it to a doomed platform

}  // namespace

void StickerRounds::Reset() {
    _roundCount = 0;
}

void StickerRounds::SetBoard(engine::MeshRenderer* plate, engine::SpriteRenderer* picture) {
    _boardBgRend = plate;
    _boardStickerRend = picture;
}

void StickerRounds::ClearBoard() {
    ClearSticker(_boardBgRend.Get(), _boardStickerRend.Get(), _arena.blankMat);
}

engine::Routine StickerRounds::Routine() {
    // AnnounceSticker indexes the sticker list without a test of its own, so an empty list has to
    // be stopped before the loop starts.
    if (_stickers.empty() || !_arena.map()) {
        engine::Log::Error("GameController: a sticker round needs a map and at least one sticker");
        co_return;
    }
    for (;;) {
        const int level = _arena.CurrentLevel();
        const bool highlightSafe = level < kHighlightBelowLevel;
        // ClearRound does not touch the highlight, so the glow of the last round goes out here,
        // before new safe platforms are drawn.
        for (Platform* platform : _arena.LivePlatforms())
            platform->SetHighlight(false);
        co_await engine::WaitForSeconds{kBeforeAnnounce};

        // Has to come first in the round's work: it raises _roundCount for OrderBots and sets the
        // willFall flags that ShowIndicator searches.
        AnnounceSticker(highlightSafe);
        // A practice match teaches nothing the save should remember.
        const bool guide = level == 1 && !_arena.practicing() && GuideWanted();
        if (guide)
            ShowIndicator();
        co_await engine::WaitForSeconds{kBeforeCountDown};

        OrderBots();
        for (int count = kCountDownFrom; count >= 1; --count) {
            if (CountDownTimer* countDown = _arena.countDownTimer.Get()) {
                countDown->gameObject().SetActive(true);
                countDown->SetTimer(count);
            }
            co_await engine::WaitForSeconds{1};
        }
        if (CountDownTimer* countDown = _arena.countDownTimer.Get())
            countDown->gameObject().SetActive(false);

        // Platforms that got no sticker fall too, as long as ClearRound left them doomed.
        for (Platform* platform : _arena.LivePlatforms()) {
            if (platform->willFall)
                platform->Fall();
        }
        CameraJuice::Shake(0.3f);
        if (guide && _arena.indicator)
            _arena.indicator->gameObject().SetActive(false);
        platformsFalling = true;
        _arena.CheckBot();
        co_await engine::WaitForSeconds{kDropTime};
        // Still here after the drop (a fall ends the level and this routine):
        // the player has found a safe platform once and needs no more guide.
        if (guide && GuideLearned())
            if (GameManager* manager = GameManager::Existing())
                manager->SaveNow();

        RestorePlatforms();
    }
}

// The upper bound of Range is exclusive, hence side + 1. With 16 platforms side is 4: rounds 1 and
// 2 draw 3 or 4, round 3 draws 1 to 4, and from round 4 on max holds the low end at 1.
int StickerRounds::SafePlatformCount(int platformCount, int round) {
    const int side = static_cast<int>(std::floor(std::sqrt(static_cast<double>(platformCount))));
    const int pressure = round < 3 ? 1 : round;
    return engine::Random::Shared().Range(std::max(side - pressure, 1), side + 1);
}

int StickerRounds::DecoyCount(int safeCount) {
    return safeCount < 2 ? 2 : static_cast<int>(std::floor(safeCount * 1.5));
}

// Draws without putting back: each platform leaves the work list when taken, so none can be both
// safe and decoy. Platforms left over keep their plate and their willFall.
void StickerRounds::AnnounceSticker(bool highlightSafe) {
    ++_roundCount;
    std::vector<Platform*> work = _arena.LivePlatforms();
    // A copy, because the announced sticker is erased from it below while _stickers must stay
    // whole for later rounds.
    std::vector<ThemeConfig::Sticker> stickerList = _stickers;
    engine::Random& random = engine::Random::Shared();

    const int announcedIndex = random.Range(0, static_cast<int>(stickerList.size()));
    const ThemeConfig::Sticker announced = stickerList[announcedIndex];
    ShowSticker(_boardBgRend.Get(), _boardStickerRend.Get(), announced.Material, announced.Sprite);

    auto takePlatform = [&]() {
        const int index = random.Range(0, static_cast<int>(work.size()));
        Platform* platform = work[index];
        work.erase(work.begin() + index);
        return platform;
    };

    const int safeCount = SafePlatformCount(static_cast<int>(work.size()), _roundCount);
    const int decoyCount = DecoyCount(safeCount);
    for (int safe = 0; safe < safeCount && !work.empty(); ++safe) {
        Platform* platform = takePlatform();
        ShowSticker(platform->stickerBgRend.Get(), platform->stickerRend.Get(), announced.Material,
                    announced.Sprite);
        platform->willFall = false;
        if (highlightSafe)
            platform->SetHighlight(true);
    }

    // With the announced entry gone no decoy can draw it. Two decoys may still share a sticker,
    // and a theme with a single sticker gets no decoys.
    stickerList.erase(stickerList.begin() + announcedIndex);
    for (int decoy = 0; decoy < decoyCount && !stickerList.empty() && !work.empty(); ++decoy) {
        const ThemeConfig::Sticker& sticker =
            stickerList[random.Range(0, static_cast<int>(stickerList.size()))];
        Platform* platform = takePlatform();
        ShowSticker(platform->stickerBgRend.Get(), platform->stickerRend.Get(), sticker.Material,
                    sticker.Sprite);
        platform->willFall = true;
    }
}

Platform* StickerRounds::NearestSafePlatform() const {
    const Player* player = Player::Instance.Get();
    if (!player)
        return nullptr;
    const engine::Vec3 from = player->transform().position();
    Platform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Platform* platform : _arena.LivePlatforms()) {
        if (platform->willFall)
            continue;
        const float distance = glm::distance(platform->transform().position(), from);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = platform;
        }
    }
    return nearest;
}

bool StickerRounds::GuideWanted() {
    const GameManager* manager = GameManager::Existing();
    return !manager || manager->data.user.showArenaGuide;
}

// Without a GameManager the guide is wanted but cannot be learned: GuideWanted says true and this
// says false, so the caller saves nothing.
bool StickerRounds::GuideLearned() {
    GameManager* manager = GameManager::Existing();
    if (!manager || !manager->data.user.showArenaGuide)
        return false;
    manager->data.user.showArenaGuide = false;
    return true;
}

void StickerRounds::ShowIndicator() {
    engine::Transform* indicator = _arena.indicator.Get();
    if (!indicator)
        return;
    const Platform* nearest = NearestSafePlatform();
    indicator->SetPosition(nearest ? nearest->transform().position() : engine::Vector3::zero);
    indicator->gameObject().SetActive(true);
}

void StickerRounds::OrderBots() {
    engine::Random& random = engine::Random::Shared();
    for (const auto& bot : _arena.GetBots()) {
        if (!bot)
            continue;
        // Draws run from 0 to round + 1. Up to round 4 none exceeds 5; in round 5 one value of 7
        // does, and in round 10 six of 12 do, so more bots are misled the longer a level lasts.
        const int draw = random.Range(0, _roundCount + 2);
        bot->SetDestination(_arena.GetRandomPlatformPos(draw > kDoomedOrderAbove));
    }
}

void StickerRounds::ClearRound() {
    ClearBoard();
    for (Platform* platform : _arena.LivePlatforms()) {
        ClearSticker(platform->stickerBgRend.Get(), platform->stickerRend.Get(), _arena.blankMat);
        // The default AnnounceSticker builds on: it changes the flag of the platforms it picks and
        // no others.
        platform->willFall = true;
    }
}

// The platforms are shown again before the bots get new destinations, and platformsFalling goes
// down last.
void StickerRounds::RestorePlatforms() {
    ClearRound();
    for (Platform* platform : _arena.LivePlatforms()) {
        if (!platform->isShow)
            platform->Show();
    }
    for (const auto& bot : _arena.GetBots()) {
        if (bot)
            bot->SetRandomDestination();
    }
    platformsFalling = false;
}

}  // namespace game
