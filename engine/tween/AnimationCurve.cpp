/*
 * Evaluates a keyframed curve by finding the two keys around a time and blending their values and
 * slopes. The constructor and AddKey both keep the keys in time order, and the binary search in
 * Evaluate depends on that order.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and form a jump: the last of them
    // starts the next segment.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope below, so a single key holds the start value.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The negated test also sends a NaN time here.
    if (!(time > _keys.front().time))
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // The time now lies strictly before the last key and after the first, so both neighbours exist
    // and the span is above 0.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0, 0, 0}, EarlierThan);
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second while s runs from 0 to 1, hence the factor span. With flat ends from 0
    // to 1, s = 0.25 gives 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with a time already present goes after its equals.
    const auto index = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierThan) - _keys.begin();
    _keys.insert(_keys.begin() + index, key);
    return static_cast<int>(index);
}

}  // namespace engine
