/*
 * Turns the state of a color race into one stick vector per frame. Steer watches the announced
 * color; when it changes, it stamps the time and has Choose store a target, and the frames that
 * follow only steer towards that stored point. Choose must therefore run after the stamp, since
 * its time budget is counted from it. Reset drops the remembered call, so a color already
 * announced counts as new on the next frame.
 */
#include "game/automation/ColorRacePilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlatform.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/colorrace/ColorRacePlayer.h"

namespace game {

namespace {

constexpr float kCallToDrop = ColorRaceGameController::kCountDown;
constexpr float kPastTheLine = 2.5f;  // where on the finish pad it aims
constexpr float kCentring = 0.25f;    // stick across per unit off the middle lane, between calls
constexpr float kStartUp = 0.15f;     // seconds the racer takes to reach its speed

float Flat(const engine::Vec3& from, const engine::Vec3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void ColorRacePilot::Reset() {
    // The old target may stay: it is read only under a call, and a call that differs from null
    // makes Choose set it again.
    _call = nullptr;
    _calledAt = 0;
}

void ColorRacePilot::Choose(double now, const ColorRaceGameController& race, const ColorRacePlayer& racer) {
    const engine::Vec3 at = racer.transform().position();
    const float speed = std::max(racer.speed(), 0.1f);
    // Steer stamps the call just before choosing, so this is the whole countdown less the spare
    // second. At speed 5 a point 10 units away costs 2 + 0.15 = 2.15 s.
    const float timeLeft = kCallToDrop - static_cast<float>(now - _calledAt) - kSpareTime;
    auto reachable = [&](const engine::Vec3& point) {
        return Flat(at, point) / speed + kStartUp <= timeLeft;
    };

    const engine::Vec3 finish(0, 0, race.finishZ() + kPastTheLine);
    if (reachable(finish)) {
        _target = finish;
        return;
    }
    const ColorRacePlatform* best = nullptr;
    const ColorRacePlatform* nearest = nullptr;
    for (const auto& platform : race.platformController->platforms) {
        if (!platform || platform->PlatformConfig() != _call)
            continue;
        const engine::Vec3 centre = platform->transform().position();
        if (!nearest || Flat(at, centre) < Flat(at, nearest->transform().position()))
            nearest = platform.Get();
        if (!reachable(centre))
            continue;
        const engine::Vec3 bestCentre = best ? best->transform().position() : engine::Vec3(0);
        // Furthest ahead first; of a row, the one nearest across.
        if (!best || centre.z > bestCentre.z + 0.01f ||
            (centre.z > bestCentre.z - 0.01f && Flat(at, centre) < Flat(at, bestCentre))) {
            best = platform.Get();
        }
    }
    // With nothing in reach it still runs for the nearest platform of the color, and with none at
    // all it stays where it is.
    const ColorRacePlatform* chosen = best ? best : nearest;
    _target = chosen ? chosen->transform().position() : at;
}

engine::Vec2 ColorRacePilot::Steer(double now, const ColorRaceGameController& race,
                                   const ColorRacePlayer& racer) {
    const ColorPlatformConfig* call = race.announcedColor();
    if (!race.platformController)
        return {0, 1};
    if (call != _call) {
        _call = call;
        _calledAt = now;
        if (call)
            Choose(now, race, racer);
    }
    const engine::Vec3 at = racer.transform().position();
    if (!call) {
        // The sideways part is full from 2 units off the middle: at x = 4 the clamp gives -0.5,
        // and the normalized stick is about (-0.45, 0.89).
        return glm::normalize(engine::Vec2(std::clamp(-at.x * kCentring, -0.5f, 0.5f), 1));
    }
    const engine::Vec2 toTarget(_target.x - at.x, _target.z - at.z);
    const float distance = glm::length(toTarget);
    if (distance < kOnTarget)
        return {0, 0};
    // The stick shrinks with the distance inside kBraking: 0.6 units away gives half a stick.
    return toTarget / distance * std::min(1.0f, distance / kBraking);
}

}  // namespace game
