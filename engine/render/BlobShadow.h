#pragma once

#include "engine/core/Component.h"

namespace engine {

// A soft dark disc drawn flat (on the XZ plane) at its object's position: the
// cheap shadow under a character. Show or hide it with the object.
class BlobShadow : public Component {
public:
    float radius = 0.45f;        // world units, times the larger of the object's X and Z scale
    float opacity = 0.45f;       // darkness at the centre
    float heightOffset = 0.02f;  // lifted off the ground to stay above it

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
