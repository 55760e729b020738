#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "engine/core/MathUtil.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The value types a tween can animate.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4>;

namespace detail {

// A tween of one value read through a getter and written through a setter. Explicitly instantiated for
// every TweenValue type in ValueTweener.cpp.
template <TweenValue T>
class ValueTweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(TweenManager& manager, Getter getter, Setter setter, T end, float duration);

    std::optional<T> from;        // the start value; otherwise read through the getter at start-up
    bool snapping = false;        // every written component is rounded (halves to even)
    bool shortestAngles = false;  // Euler angles: each axis turns at most 180 degrees (Vec3 only)

private:
    // Interpolation runs in double for int values, so that wide ranges neither overflow nor lose steps.
    using Delta = std::conditional_t<std::same_as<T, int>, double, T>;

    bool Startup() override;
    Outcome Apply(float prevPosition, int prevCompletedLoops, bool useInversePosition,
                  GotoMode mode) override;

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    Delta _change{};
};

}  // namespace detail
}  // namespace engine
