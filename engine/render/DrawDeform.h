#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

// Scales how its object and everything under it are drawn, about the
// object's position and along its own axes, without touching a transform:
// a character whose bones carry physics bodies can squash on the screen
// while its bodies keep their shapes. Only meshes take it (shadows, sprites
// and particles under it are drawn as they are). A scale of one costs
// nothing.
class DrawDeform : public Component {
public:
    Vec3 scale{1, 1, 1};

    bool IsIdentity() const { return scale == Vec3(1, 1, 1); }
    // The world-space matrix the render system puts in front of each mesh's model matrix.
    Mat4 WorldMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
