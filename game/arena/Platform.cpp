#include "game/arena/Platform.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {
constexpr float kShowDip = 0.3f;       // how far below its place a platform comes back
constexpr float kShowRiseTime = 0.5f;  // seconds to rise back into place
}  // namespace

void Platform::Awake() {
    _rb = GetComponent<engine::Rigidbody>();
    _initPos = transform().position();
    _initRot = transform().eulerAngles();
    isShow = true;
    willFall = true;
    SetHighlight(false);
}

void Platform::Show() {
    if (_rb)
        _rb->SetKinematic(true);
    engine::Transform& self = transform();
    // A rise still under way from an earlier Show would fight this one.
    engine::Tween::Kill(&self);
    self.SetPosition(_initPos - engine::Vec3(0, kShowDip, 0));
    self.SetRotation(engine::Quaternion::Euler(_initRot));
    engine::Tween::MoveY(self, _initPos.y, kShowRiseTime);
    isShow = true;
}

void Platform::Fall() {
    engine::Tween::Kill(&transform());
    if (_rb)
        _rb->SetKinematic(false);
    isShow = false;
}

void Platform::SetHighlight(bool value) {
    if (highlight)
        highlight->SetActive(value);
}

}  // namespace game
