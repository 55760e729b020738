#include "game/arena/BombRain.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/arena/Bomb.h"
#include "game/arena/Bot.h"
#include "game/arena/GameController.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"

namespace game {

namespace {

constexpr float kBombInterval = 2;
constexpr float kBombDuration = 1;
constexpr float kBombDelay = 1;
constexpr float kBombRadius = 1.5f;
constexpr float kBombStrength = 35;
constexpr float kBombUpward = 1;
constexpr float kBombPull = 0.5f;  // the blast point lies this much towards the platform

}  // namespace

engine::Routine BombRain::Routine() {
    std::vector<engine::Ref<Platform>> work;
    for (Platform* platform : _arena.LivePlatforms())
        work.emplace_back(platform);
    // The rain lives in its controller: a controller still there means the rain is too.
    engine::Ref<GameController> self(&_arena);
    for (;;) {
        co_await engine::WaitForSeconds{kBombInterval};
        if (work.empty())
            co_return;
        const int index = engine::Random::Shared().Range(0, static_cast<int>(work.size()));
        const engine::Ref<Platform> target = work[index];
        work.erase(work.begin() + index);
        if (!target || !_arena.bombTemplate)
            continue;
        engine::GameObject* object = _arena.world().Instantiate(
            _arena.bombTemplate, target->transform().position(), engine::Quaternion::identity);
        Bomb* bomb = object ? object->GetComponent<Bomb>() : nullptr;
        if (!bomb) {
            engine::Log::Error("GameController: the bomb template makes no Bomb");
            GameController::TearDown(object);
            continue;
        }
        bomb->BombFall(kBombDuration, kBombDelay, [this, self, target] {
            if (self && target)
                Landed(*target);
        });
    }
}

void BombRain::Landed(Platform& platform) {
    platform.Fall();
    const engine::Vec3 center = platform.transform().position();
    // The blast point lies a fixed step from the character towards the
    // platform (past its centre for one standing closer; none at the centre).
    auto blastPoint = [&center](const engine::Vec3& at) {
        return at + engine::Vector3::Normalized(center - at) * kBombPull;
    };
    for (Bot* bot : _arena.GetNearbyBots(center, kBombRadius)) {
        const engine::Vec3 blast = blastPoint(bot->transform().position());
        _arena.StartRoutine(bot->Hit(kBombStrength, blast, kBombUpward, blast, true));
    }
    // A bomb that lands after the level was won must not knock the dancing winner down.
    Player* player = Player::Instance.Get();
    if (player && !_arena.isLevelPass() && _arena.CheckPlayer(center, kBombRadius))
        player->Hit(kBombStrength, blastPoint(player->transform().position()), kBombUpward);
}

}  // namespace game
