#pragma once

#include <memory>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

// Coins that fly into the money counter and pay as they land: a sum is split
// into coins that appear one after another, scatter inside a box, then dive
// into the counter's icon, which pops; each coin adds its part to the
// balance on landing, so the balance is final when the last one lands.
class MoneyClaimFx : public GameBehaviour {
public:
    engine::Ref<engine::Transform> moneyIcon;   // the counter's icon, where coins land
    engine::Ref<engine::Transform> spawnTrans;  // where coins appear
    engine::Ref<engine::Transform> maxRdTrans;  // two corners of the box coins first scatter in
    engine::Ref<engine::Transform> minRdTrans;
    engine::Template moneyIconTemplate;  // one coin
    // Dispatched when the last coin lands (it is still shrinking away then).
    engine::Signal<> OnFinish;

    // Pays value in loops coins, one every interval game seconds. A given
    // spawn moves every coin's path by spawn's position less spawnTrans's.
    // The parts are value / loops, the last one taking the remainder; fewer
    // than one coin counts as one.
    void ClaimMoney(int value, engine::Transform* spawn, int loops, float interval);

    // The coins' parts of value, in order; they add up to value.
    static std::vector<int> SplitParts(int value, int loops);

    // Coins not yet out when the effect is switched off are paid at once, so
    // no claim is lost; OnFinish is not dispatched for them.
    void OnDisable() override;
    // Pays at once every coin of the running claims that has not landed
    // (those still to come out and those in the air, which then land without
    // paying again) and dispatches OnFinish once if any claim was running:
    // for a panel that goes away before its coins are home.
    void PayOutstanding();

    static constexpr float kGrowTime = 0.3f;
    static constexpr float kScatterTime = 0.5f;
    static constexpr float kDiveDelay = 0.1f;
    static constexpr float kDiveTime = 0.3f;

private:
    // One ClaimMoney's money on its way.
    struct Claim {
        int unspawned = 0;         // in coins not out yet
        int inFlight = 0;          // in coins in the air
        bool lastSpawned = false;  // its last coin is out
        bool settled = false;      // paid by PayOutstanding: its coins land without paying
    };

    engine::Routine CoinRoutine(std::vector<int> parts, engine::Vec3 displacement, float interval,
                                std::shared_ptr<Claim> claim);
    void SpawnCoin(int part, bool isLast, const engine::Vec3& displacement,
                   const std::shared_ptr<Claim>& claim);
    void Land(engine::Transform& coin, int part, bool isLast, Claim& claim);
    void Forget(const Claim& claim);

    engine::Vec3 _maxRdPos{0, 0, 0};
    engine::Vec3 _minRdPos{0, 0, 0};
    // The claims whose last coin has not landed.
    std::vector<std::shared_ptr<Claim>> _claims;
};

}  // namespace game
