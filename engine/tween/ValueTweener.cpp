/*
 * Turns a tween's playhead into a value and hands it to the setter. Startup fixes the start, the
 * end and the change between them; Apply computes the value afresh from these, so no rounding
 * error builds up between updates. The arithmetic runs in Delta, and FromDelta converts back as
 * the last step before snapping.
 */
#include "engine/tween/ValueTweener.h"

#include <cmath>

#include "engine/tween/SequenceCore.h"

namespace engine::detail {
namespace {

template <typename T>
auto ToDelta(const T& value) {
    if constexpr (std::same_as<T, int>) {
        return static_cast<double>(value);
    } else {
        return value;
    }
}

template <typename T, typename Delta>
T FromDelta(const Delta& value) {
    if constexpr (std::same_as<T, int>) {
        return Mathf::SaturatingToInt(std::nearbyint(value));  // halves to even
    } else {
        return value;
    }
}

template <typename T>
T Snap(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return Mathf::Round(value);
    } else if constexpr (std::same_as<T, int>) {
        // FromDelta has already rounded an int.
        return value;
    } else {
        T rounded = value;
        for (int axis = 0; axis < T::length(); ++axis)
            rounded[axis] = Mathf::Round(value[axis]);
        return rounded;
    }
}

// Wraps a turn in degrees into [-180, 180].
float ShortestTurn(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction of 360 is enough.
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180)
        turn -= 360;
    if (turn < -180)
        turn += 360;
    return turn;
}

}  // namespace

template <TweenValue T>
ValueTweener<T>::ValueTweener(TweenManager& owner, Getter getter, Setter setter, T end, float tweenDuration)
    : TweenCore(owner, false), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {
    duration = tweenDuration;
}

template <TweenValue T>
bool ValueTweener<T>::Startup() {
    if (from) {
        _start = *from;
    } else if (_getter) {
        _start = _getter();
    }
    // A relative end is an offset until this line makes it absolute.
    if (relative)
        _end = FromDelta<T>(ToDelta(_start) + ToDelta(_end));
    _change = ToDelta(_end) - ToDelta(_start);
    if constexpr (std::same_as<T, Vec3>) {
        if (shortestAngles && !relative) {
            // From 350 to 10 degrees the change is -340, which becomes +20; the tween then ends at
            // 370, the same direction as 10.
            for (int axis = 0; axis < 3; ++axis)
                _change[axis] = ShortestTurn(_change[axis]);
        }
    }
    return true;
}

template <TweenValue T>
Outcome ValueTweener<T>::Apply(float, int, bool useInversePosition, GotoMode) {
    if (TargetLost())
        return Outcome::TargetLost;
    Delta base = ToDelta(_start);
    if (loopType == LoopType::Incremental) {
        // On completion the last loop is already counted while progress still adds its change.
        // Three loops of +10 from 0 end at 20 + 10 = 30.
        const int loopsDone = complete ? completedLoops - 1 : completedLoops;
        base = base + _change * static_cast<float>(loopsDone);
    }
    if (parent && parent->loopType == LoopType::Incremental) {
        const int parentLoops = parent->complete ? parent->completedLoops - 1 : parent->completedLoops;
        // An incremental child with 3 loops advances by three changes in each parent loop, any
        // other child by one.
        const float perParentLoop = loopType == LoopType::Incremental ? static_cast<float>(loops) : 1.0f;
        base = base + _change * (perParentLoop * static_cast<float>(parentLoops));
    }
    const float elapsed = useInversePosition ? duration - position : position;
    // A tween without duration is at its end once it has played, and at its start when a sequence rewinds it.
    const float progress = duration > 0 ? EaseAt(elapsed, duration) : (completedLoops > 0 ? 1.0f : 0.0f);
    T value = FromDelta<T>(base + _change * progress);
    if (snapping)
        value = Snap(value);
    if (_setter)
        _setter(value);
    return Outcome::Running;
}

// The template bodies live here, so a type added to TweenValue needs its own line to link.
template class ValueTweener<float>;
template class ValueTweener<int>;
template class ValueTweener<Vec2>;
template class ValueTweener<Vec3>;
template class ValueTweener<Vec4>;

}  // namespace engine::detail
