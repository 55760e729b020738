#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// A bar that moves to a new value in 0.3 s. Moving forward past the end (a
// new value below the current one, not reversed) wraps: it fills to the end,
// empties and fills again to the new value, the 0.3 s shared between the two
// legs by their lengths. The bar is FG's fill amount, or with Sliced FG's
// width out of BG's.
class UIProgressBar : public engine::Component {
public:
    static constexpr float kMoveTime = 0.3f;

    engine::Ref<engine::ui::Label> ProgressLb;
    engine::Ref<engine::ui::Image> FG;
    engine::Ref<engine::ui::Image> BG;
    engine::Ref<engine::ui::Image> Thumb;
    float value = 0;
    bool Sliced = false;

    void SetValue(float newValue, bool reverse);
    // Puts the bar at oldValue at once, then SetValue(newValue, reverse).
    void SetValue(float oldValue, float newValue, bool reverse);

    // Places the thumb at the end of the fill (hidden near the end).
    void LateUpdate() override;

private:
    void Stop();
    void Show(float amount);
    // From `from` to `to`; without `from`, from wherever the bar is when the move starts.
    engine::TweenHandle Move(std::optional<float> from, float to, float duration);

    engine::TweenSequence _wrap;
};

}  // namespace game
