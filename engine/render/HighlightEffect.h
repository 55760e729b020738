#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

#include <optional>
#include <vector>

namespace engine {

class MeshRenderer;

// Outline and color overlay for every MeshRenderer of its object and its
// children: the highlight of a selected or doomed thing, and the hit flash.
// The state is written to the renderers in the late update of any frame it
// changed in, so a change shows in the same frame; nothing else may write
// those fields of the renderers below it.
class HighlightEffect : public Component {
public:
    bool highlighted = false;  // outline shown
    Color outlineColor = Color::Black();
    float outlineWidth = 0.04f;  // world units
    float overlay = 0;           // steady overlay, 0..1 (1: the whole surface in overlayColor)
    Color overlayColor = Color::White();

    void SetHighlighted(bool value) { highlighted = value; }
    // A flash of color that starts at intensity (0..1) and fades linearly to
    // nothing over duration game seconds; a new flash replaces a running one.
    void HitFX(const Color& color = Color::White(), float duration = 0.25f, float intensity = 1);
    // The flash's strength now, 0 when none runs.
    float flashAmount() const;

    // Finds the renderers again (after the hierarchy changed); inactive ones included.
    void Refresh();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // What Apply writes to every renderer.
    struct Look {
        bool outline = false;
        Color outlineColor;
        float outlineWidth = 0;
        float overlayAmount = 0;
        Color overlayColor;
        bool operator==(const Look&) const = default;
    };

    void Apply(bool active);

    std::vector<Ref<MeshRenderer>> _renderers;
    bool _collected = false;
    std::optional<Look> _written;  // last written to _renderers; none after a Refresh
    Color _flashColor = Color::White();
    float _flashDuration = 0;
    float _flashIntensity = 0;
    float _flashElapsed = 0;
};

}  // namespace engine
