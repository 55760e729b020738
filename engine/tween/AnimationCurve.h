#pragma once

#include <vector>

namespace engine {

// One point of an AnimationCurve: the value at a time, with the slopes (value per second) on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time drawn through keyframes with cubic Hermite segments, as authored for custom eases and
// blends. Before the first key it holds the first value, after the last key the last value. A tangent that
// is not finite makes its segment a step (the value holds until the next key). An empty curve is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // From (timeStart, valueStart) to (timeEnd, valueEnd) with flat ends: over 0..1 the S-curve 3t^2 - 2t^3.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A straight line between the two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    // Inserts the key in time order and returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // Time of the last key (0 for an empty curve).
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
