#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A walkable slab of the arena, tagged "Platform". It stays in place on a
// kinematic body until the sticker round drops it (Fall: gravity takes it),
// and comes back on Show, put 0.3 below its place and rising in 0.5 s.
// Between rounds every platform has willFall set; the round clears it on the
// platforms that show the announced sticker.
class Platform : public GameBehaviour {
public:
    engine::Ref<engine::MeshRenderer> platformRenderer;  // the visible body (on the platform's own object)
    engine::Ref<engine::MeshRenderer> stickerBgRend;     // the plate a sticker is shown on
    engine::Ref<engine::SpriteRenderer> stickerRend;     // the sticker picture
    engine::Ref<engine::GameObject> highlight;           // marker on safe platforms in the first levels
    bool isShow = true;                                  // in place (true) or dropped (false)
    bool willFall = true;                                // drops at the end of the current sticker round

    // Wake handler: records the start pose, sets isShow and willFall, hides
    // the highlight. MiniPlatform replaces it.
    void Awake() override;

    // Brings the platform back: kinematic, at its start pose 0.3 lower, its
    // height tweened back over 0.5 s; isShow := true. Works on a platform
    // that never fell too (it dips and rises).
    void Show();
    // Lets gravity take the platform; isShow := false, willFall unchanged.
    void Fall();
    // Shows or hides the highlight marker (no-op without one).
    void SetHighlight(bool value);

    engine::Vec3 initPosition() const { return _initPos; }
    engine::Vec3 initRotation() const { return _initRot; }

protected:
    engine::Ref<engine::Rigidbody> _rb;
    engine::Vec3 _initPos{0, 0, 0};
    engine::Vec3 _initRot{0, 0, 0};  // Euler degrees, each in [0, 360)
};

}  // namespace game
