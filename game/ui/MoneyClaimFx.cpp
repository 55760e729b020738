#include "game/ui/MoneyClaimFx.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/VLVibrate.h"
#include "game/core/GameManager.h"

namespace game {

std::vector<int> MoneyClaimFx::SplitParts(int value, int loops) {
    const int coins = loops < 1 ? 1 : loops;
    std::vector<int> parts(static_cast<std::size_t>(coins), value / coins);
    parts.back() += value % coins;
    return parts;
}

void MoneyClaimFx::ClaimMoney(int value, engine::Transform* spawn, int loops, float interval) {
    engine::Vec3 displacement{0, 0, 0};
    if (spawn && spawnTrans)
        displacement = spawn->position() - spawnTrans->position();
    std::vector<int> parts = SplitParts(value, loops);
    _unspawnedMoney += value;
    StartRoutine(CoinRoutine(std::move(parts), displacement, interval));
}

engine::Routine MoneyClaimFx::CoinRoutine(std::vector<int> parts, engine::Vec3 displacement, float interval) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        _unspawnedMoney -= parts[index];
        SpawnCoin(parts[index], index + 1 == parts.size(), displacement);
        co_await engine::WaitForSeconds{interval};
    }
}

void MoneyClaimFx::SpawnCoin(int part, bool isLast, const engine::Vec3& displacement) {
    if (maxRdTrans)
        _maxRdPos = maxRdTrans->position();
    if (minRdTrans)
        _minRdPos = minRdTrans->position();
    engine::Random& random = engine::Random::Shared();
    const float x = random.Range(_minRdPos.x, _maxRdPos.x);
    const float y = random.Range(_minRdPos.y, _maxRdPos.y);
    const float z = random.Range(_minRdPos.z, _maxRdPos.z);
    const engine::Vec3 scatter = engine::Vec3{x, y, z} + displacement;

    engine::GameObject* object =
        moneyIconTemplate ? world().Instantiate(moneyIconTemplate, &transform()) : nullptr;
    if (!object) {
        // Without a coin to fly the money still arrives.
        Land(transform(), part, isLast);
        return;
    }
    engine::Transform& coin = object->transform();
    const engine::Vec3 start = (spawnTrans ? spawnTrans->position() : transform().position()) + displacement;
    coin.SetPositionAndRotation(start, engine::Quat{1, 0, 0, 0});
    coin.SetLocalScale({0, 0, 0});
    engine::Tween::Scale(coin, 1.0f, kGrowTime).SetEase(engine::Ease::OutExpo);
    engine::Ref<MoneyClaimFx> self(this);
    engine::Ref<engine::Transform> flying(&coin);
    engine::Tween::Move(coin, scatter, kScatterTime).SetEase(engine::Ease::OutExpo).OnComplete([=] {
        if (!self || !flying)
            return;
        const engine::Vec3 target = self->moneyIcon ? self->moneyIcon->position() : flying->position();
        engine::Tween::Move(*flying, target, kDiveTime)
            .SetEase(engine::Ease::InExpo)
            .SetDelay(kDiveDelay)
            .OnComplete([=] {
                if (self && flying)
                    self->Land(*flying, part, isLast);
            });
    });
}

void MoneyClaimFx::Land(engine::Transform& coin, int part, bool isLast) {
    VLVibrate::Haptic(VlHapticTypes::LightImpact);
    if (GameManager* manager = Gm())
        manager->AddMoney(part);
    if (engine::Transform* icon = moneyIcon.Get()) {
        engine::Tween::Kill(icon);
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(*icon, 1.1f, 0.05f))
            .Append(engine::Tween::Scale(*icon, 1.0f, 0.05f))
            .SetTarget(icon);
    }
    if (&coin != &transform()) {
        engine::Ref<engine::GameObject> coinObject(&coin.gameObject());
        engine::Tween::Scale(coin, 0.0f, 0.1f).OnComplete([coinObject] {
            if (coinObject)
                engine::Destroy(coinObject.Get());
        });
    }
    if (isLast)
        OnFinish.Dispatch();
}

void MoneyClaimFx::OnDisable() {
    // Switched off, the coin routines end here (a disabled component keeps its routines otherwise).
    StopAllRoutines();
    const int owed = _unspawnedMoney;
    _unspawnedMoney = 0;
    if (owed != 0) {
        if (GameManager* manager = Gm())
            manager->AddMoney(owed);
    }
}

}  // namespace game
