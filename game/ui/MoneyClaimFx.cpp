/*
 * Pays out a sum as coins on two paths, a coroutine that releases them and tween callbacks that
 * land them. Both share one Claim per ClaimMoney call, which moves each part from unspawned to
 * inFlight and, on landing, to the balance. OnDisable and PayOutstanding read those two counters
 * to pay what is still owed, so a change to the order of bookkeeping can lose or double money.
 */
#include "game/ui/MoneyClaimFx.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/VLVibrate.h"
#include "game/core/GameManager.h"

namespace game {

// Integer division leaves a remainder that goes on the last coin: 10 in 3 gives 3, 3, 4, and 2 in
// 5 gives 0, 0, 0, 0, 2.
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
    auto claim = std::make_shared<Claim>();
    claim->unspawned = value;
    // Listed before the routine starts, so that Forget, OnDisable and PayOutstanding can find the
    // claim from its first coin on.
    _claims.push_back(claim);
    StartRoutine(CoinRoutine(std::move(parts), displacement, interval, std::move(claim)));
}

engine::Routine MoneyClaimFx::CoinRoutine(std::vector<int> parts, engine::Vec3 displacement, float interval,
                                          std::shared_ptr<Claim> claim) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const bool isLast = index + 1 == parts.size();
        // The counters and lastSpawned change before SpawnCoin, because without a coin object
        // SpawnCoin lands the part at once and Land takes it off inFlight.
        claim->unspawned -= parts[index];
        claim->inFlight += parts[index];
        claim->lastSpawned = isLast;
        SpawnCoin(parts[index], isLast, displacement, claim);
        co_await engine::WaitForSeconds{interval};
    }
}

void MoneyClaimFx::SpawnCoin(int part, bool isLast, const engine::Vec3& displacement,
                             const std::shared_ptr<Claim>& claim) {
    // The corners are read again for each coin, so the box follows a moving layout; an unset
    // corner keeps its last known position.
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
        Land(transform(), part, isLast, *claim);
        return;
    }
    engine::Transform& coin = object->transform();
    const engine::Vec3 start = (spawnTrans ? spawnTrans->position() : transform().position()) + displacement;
    coin.SetPositionAndRotation(start, engine::Quat{1, 0, 0, 0});
    coin.SetLocalScale({0, 0, 0});
    engine::Tween::Scale(coin, 1.0f, kGrowTime).SetEase(engine::Ease::OutExpo);
    // The callbacks run later, so they hold Refs and test them, and copy the shared pointer, which
    // keeps the claim alive after it leaves _claims.
    engine::Ref<MoneyClaimFx> self(this);
    engine::Ref<engine::Transform> flying(&coin);
    engine::Tween::Move(coin, scatter, kScatterTime).SetEase(engine::Ease::OutExpo).OnComplete([=] {
        if (!self || !flying)
            return;
        // The icon's position is taken when the scatter ends, not at spawn. With no icon the coin
        // stays where it is and still pays, 0.5 + 0.1 + 0.3 = 0.9 s after it appeared.
        const engine::Vec3 target = self->moneyIcon ? self->moneyIcon->position() : flying->position();
        engine::Tween::Move(*flying, target, kDiveTime)
            .SetEase(engine::Ease::InExpo)
            .SetDelay(kDiveDelay)
            .OnComplete([=] {
                if (self && flying)
                    self->Land(*flying, part, isLast, *claim);
            });
    });
}

void MoneyClaimFx::Land(engine::Transform& coin, int part, bool isLast, Claim& claim) {
    VLVibrate::Haptic(VlHapticTypes::LightImpact);
    // A settled claim has had this part paid by PayOutstanding, so the coin only plays its
    // landing.
    if (!claim.settled) {
        claim.inFlight -= part;
        if (GameManager* manager = Gm())
            manager->AddMoney(part);
    }
    if (engine::Transform* icon = moneyIcon.Get()) {
        // Coins can land faster than the 0.1 s pop; the earlier one is killed, and SetTarget is
        // what ties the sequence to the icon for that.
        engine::Tween::Kill(icon);
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(*icon, 1.1f, 0.05f))
            .Append(engine::Tween::Scale(*icon, 1.0f, 0.05f))
            .SetTarget(icon);
    }
    // SpawnCoin passes the effect's own transform when there is no coin, and that must not be
    // shrunk and destroyed.
    if (&coin != &transform()) {
        engine::Ref<engine::GameObject> coinObject(&coin.gameObject());
        engine::Tween::Scale(coin, 0.0f, 0.1f).OnComplete([coinObject] {
            if (coinObject)
                engine::Destroy(coinObject.Get());
        });
    }
    if (isLast && !claim.settled) {
        // Forgotten before the dispatch, so a listener that calls PayOutstanding no longer finds
        // this claim.
        Forget(claim);
        OnFinish.Dispatch();
    }
}

void MoneyClaimFx::Forget(const Claim& claim) {
    std::erase_if(_claims,
                  [&claim](const std::shared_ptr<Claim>& running) { return running.get() == &claim; });
}

// With 10 in 3 coins, switched off after the first, 3 + 4 = 7 is paid here and the 3 in the air
// pays when it lands.
void MoneyClaimFx::OnDisable() {
    // Switched off, the coin routines end here (a disabled component keeps its routines otherwise).
    StopAllRoutines();
    int owed = 0;
    for (const auto& claim : _claims) {
        owed += claim->unspawned;
        claim->unspawned = 0;
    }
    // A claim whose last coin never came out will not finish; its coins in the air still pay.
    std::erase_if(_claims, [](const std::shared_ptr<Claim>& claim) { return !claim->lastSpawned; });
    if (owed != 0) {
        if (GameManager* manager = Gm())
            manager->AddMoney(owed);
    }
}

void MoneyClaimFx::PayOutstanding() {
    StopAllRoutines();
    if (_claims.empty())
        return;
    int owed = 0;
    for (const auto& claim : _claims) {
        owed += claim->unspawned + claim->inFlight;
        claim->unspawned = 0;
        claim->inFlight = 0;
        // Coins in the air share this Claim and see the flag when they land.
        claim->settled = true;
    }
    // Emptied before money and signal go out, so a nested call finds nothing left to pay.
    _claims.clear();
    if (owed != 0) {
        if (GameManager* manager = Gm())
            manager->AddMoney(owed);
    }
    OnFinish.Dispatch();
}

}  // namespace game
