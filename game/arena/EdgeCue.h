#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/MathUtil.h"

#include "engine/core/Object.h"
#include "game/arena/PlatformShape.h"
#include "game/core/GameBehaviour.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Platform;

// Warns the person that the edge is close: a red ring pulses under the
// player's feet when the ground ahead (where the player faces) or at either
// side ends within a step or two, stronger the closer the drop. It reads
// the platforms' shapes from their colliders' sizes and poses and never asks
// the physics world (a query would update the world's bounds and could
// change the match), so nothing in the match depends on it.
class EdgeCue : public GameBehaviour {
public:
    engine::Ref<engine::MeshRenderer> ring;  // a flat disc under the feet, its own transparent material
    float reach = 1.6f;                      // how far ahead the drop is looked for, at scale 1

    // How near the drop is, 0 (none within reach) to 1 (right at the toes).
    float danger() const { return _danger; }

    void LateUpdate() override;

private:
    // A platform's top as the cue sees it: a convex outline on the XZ plane.
    struct Outline {
        std::vector<engine::Vec2> corners;  // counter-clockwise seen from above
        float top = 0;                      // world height of the highest corner
    };
    // A platform's outline as last made, kept until the platform moves.
    struct Kept {
        PlatformShape from;
        bool made = false;  // the collider gave an outline
        Outline outline;
    };
    // The outlines of the platforms still in play.
    void GatherOutlines();
    // The platform's outline from its collider; false without one.
    static bool MakeOutline(const Platform& platform, Outline& outline);
    // Whether a platform or tile lies under the point (world) within a short drop.
    bool GroundUnder(const engine::Vec3& point) const;

    std::unordered_map<const Platform*, Kept> _kept;
    std::vector<const Outline*> _outlines;  // of the platforms in play this frame, in _kept

    float _danger = 0;
    float _pulse = 0;  // seconds the ring has been showing
};

}  // namespace game
