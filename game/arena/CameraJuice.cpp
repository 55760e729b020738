#include "game/arena/CameraJuice.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

constexpr float kTraumaFade = 1.8f;    // per real second
constexpr float kShakeOffset = 0.35f;  // world units at full trauma
constexpr float kCloseInSpeed = 2.5f;  // share of the close-in per real second

// A smooth wobble in -1..1 from a few unrelated sines, so the shake never repeats visibly.
float Wobble(float time, float seed) {
    return 0.5f * engine::Mathf::Sin(time * 37.0f + seed) +
           0.3f * engine::Mathf::Sin(time * 61.0f + seed * 2.1f) +
           0.2f * engine::Mathf::Sin(time * 89.0f + seed * 3.7f);
}

}  // namespace

bool CameraJuice::ReduceMotion() {
    const GameManager* manager = GameManager::Existing();
    return manager && manager->data.setting.reduceMotion;
}

void CameraJuice::Shake(float trauma) {
    if (CameraJuice* juice = Instance.Get(); juice && !ReduceMotion())
        juice->_trauma = std::clamp(juice->_trauma + trauma, 0.0f, 1.0f);
}

void CameraJuice::HitStop(int frames) {
    if (CameraJuice* juice = Instance.Get(); juice && !ReduceMotion())
        juice->world().System<engine::RenderSystem>().HoldPicture(frames);
}

void CameraJuice::HoldCloseIn(bool held) {
    if (CameraJuice* juice = Instance.Get())
        juice->_closeInHeld = held && !ReduceMotion();
}

void CameraJuice::SlowMotion() {
    CameraJuice* juice = Instance.Get();
    if (!juice || ReduceMotion() || juice->slowing())
        return;
    juice->StartRoutine(juice->SlowDown());
}

engine::Routine CameraJuice::SlowDown() {
    _slowing = true;
    engine::Time::SetTimeScale(kSlowMotionScale);
    co_await engine::WaitForSecondsRealtime{kSlowMotionSeconds};
    engine::Time::SetTimeScale(1);
    _slowing = false;
}

void CameraJuice::Awake() {
    Instance = this;
}

void CameraJuice::LateUpdate() {
    if (!camera)
        return;
    const float frame = engine::Time::unscaledDeltaTime();
    _clock += frame;
    _trauma = std::max(0.0f, _trauma - kTraumaFade * frame);
    const float target = slowing() || _closeInHeld ? 1.0f : 0.0f;
    _closeIn += std::clamp(target - _closeIn, -kCloseInSpeed * frame, kCloseInSpeed * frame);
    const float shake = _trauma * _trauma * kShakeOffset;
    const float eased = _closeIn * _closeIn * (3 - 2 * _closeIn);
    camera->drawOffset = {shake * Wobble(_clock, 1.3f), shake * Wobble(_clock, 4.7f), kCloseIn * eased};
}

void CameraJuice::OnDestroy() {
    // A level torn down in the middle of the slow motion must not leave the game slow.
    if (_slowing)
        engine::Time::SetTimeScale(1);
    _slowing = false;
    if (camera)
        camera->drawOffset = {0, 0, 0};
}

}  // namespace game
