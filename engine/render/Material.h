#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The settings of a surface's look (everything of a Material but its identity).
struct MaterialLook {
    std::string name;
    Color color = Color::White();     // multiplies the texture and vertex colors; alpha used when transparent
    TextureHandle texture;            // none: plain color
    Color emission = Color::Black();  // added after lighting (glowing parts)
    bool unlit = false;               // color as is, no sun, ambient or rim
    bool transparent = false;         // blended, drawn after opaque surfaces, back to front
    bool fog = true;                  // fades into the scene's fog with distance
    bool doubleSided = false;         // both faces drawn (thin sheets)
    float rimStrength = 1;            // multiplies the environment's rim light
};

// How a surface looks. Shared between renderers through std::shared_ptr;
// MeshRenderer::material() gives a renderer its own copy before it changes.
struct Material : MaterialLook {
    Material() : _id(NextId()) {}
    // A copy is a new material with a new id.
    Material(const Material& other) : MaterialLook(other), _id(NextId()) {}
    // Takes the other's look and keeps this material's id.
    Material& operator=(const Material& other) {
        static_cast<MaterialLook&>(*this) = other;
        return *this;
    }

    // Unique for the process; draw lists sort opaque surfaces by it.
    std::uint64_t id() const { return _id; }

    static std::shared_ptr<Material> Create(const Color& color, std::string name = {});

private:
    static std::uint64_t NextId();
    std::uint64_t _id;
};

}  // namespace engine
