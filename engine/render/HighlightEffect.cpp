/*
 * Folds the steady overlay and the fading flash into one look and copies it to the renderers it
 * holds. Start collects those renderers, LateUpdate ages the flash and applies the look, and
 * OnDisable applies one with no outline and no overlay.
 */
#include "engine/render/HighlightEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

void HighlightEffect::HitFX(const Color& color, float duration, float intensity) {
    _flashColor = color;
    _flashDuration = std::max(duration, 0.0f);
    _flashIntensity = std::clamp(intensity, 0.0f, 1.0f);
    _flashElapsed = 0;
    // Written at once, because the next LateUpdate adds its frame time before it applies.
    Apply(true);
}

float HighlightEffect::flashAmount() const {
    if (_flashDuration <= 0 || _flashElapsed >= _flashDuration)
        return 0;
    // With intensity 0.8 and duration 0.25, 0.1 seconds in gives 0.8 * (1 - 0.4) = 0.48.
    return _flashIntensity * (1.0f - _flashElapsed / _flashDuration);
}

void HighlightEffect::Refresh() {
    _renderers.clear();
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        _renderers.emplace_back(renderer);
    }
    _collected = true;
    // Forgetting the last look makes the next Apply write even an unchanged one, which newly found
    // renderers have not received.
    _written.reset();
}

void HighlightEffect::Start() {
    Refresh();
}

void HighlightEffect::LateUpdate() {
    _flashElapsed += Time::deltaTime();
    Apply(true);
}

void HighlightEffect::OnDisable() {
    Apply(false);
}

void HighlightEffect::Apply(bool active) {
    if (!_collected)
        Refresh();
    const float flash = active ? flashAmount() : 0.0f;
    const float steady = active ? std::clamp(overlay, 0.0f, 1.0f) : 0.0f;
    // The stronger of the steady overlay and the flash shows, in its own color.
    const bool flashWins = flash > steady;
    const Look look{active && highlighted, outlineColor, outlineWidth, flashWins ? flash : steady,
                    flashWins ? _flashColor : overlayColor};
    // Nothing else writes these fields: what was written last still stands.
    if (_written == look)
        return;
    for (const Ref<MeshRenderer>& ref : _renderers) {
        MeshRenderer* renderer = ref.Get();
        // The reference yields null once its renderer is gone.
        if (!renderer)
            continue;
        renderer->outline = look.outline;
        renderer->outlineColor = look.outlineColor;
        renderer->outlineWidth = look.outlineWidth;
        renderer->overlayAmount = look.overlayAmount;
        renderer->overlayColor = look.overlayColor;
    }
    _written = look;
}

}  // namespace engine
