#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

class btCollisionDispatcher;

namespace engine {
class Collider;
}

namespace engine::detail {

class Simulation;

// Turns Bullet's contact manifolds into enter / stay / exit messages per pair
// of colliders. Collect() runs after a step and only records; Deliver() then
// calls the components, in this fixed order: trigger exits, trigger enters,
// trigger stays, then collision exits, enters and stays, each group in the
// order of the pairs' collider serials. A pair whose collider leaves the world
// (disabled, deactivated, destroyed) is forgotten without an exit.
class ContactTracker {
public:
    // How close (metres) two solid colliders count as touching; triggers need overlap.
    static constexpr float ContactOffset = 0.01f;

    void Collect(Simulation& simulation, btCollisionDispatcher& dispatcher);
    void Deliver();
    // The collider left the world: its pairs end silently.
    void Forget(std::uint64_t colliderSerial);

private:
    struct TouchPoint {
        Vec3 onFirst{0, 0, 0};
        Vec3 onSecond{0, 0, 0};
        Vec3 normalTowardFirst{0, 1, 0};
        float separation = 0;
        float impulse = 0;
    };
    struct Touch {
        std::uint64_t first = 0;  // the lower collider serial
        std::uint64_t second = 0;
        Ref<Collider> firstCollider;
        Ref<Collider> secondCollider;
        bool trigger = false;
        std::vector<TouchPoint> points;
        Vec3 firstVelocity{0, 0, 0};
        Vec3 secondVelocity{0, 0, 0};
    };
    enum class Phase { Enter, Stay, Exit };

    static void Send(const Touch& touch, Phase phase);
    static void SendTo(const Touch& touch, bool toFirst, Phase phase);

    std::vector<Touch> _touching;  // after the last step, sorted by serials
    std::vector<Touch> _enters;
    std::vector<Touch> _stays;
    std::vector<Touch> _exits;
};

}  // namespace engine::detail
