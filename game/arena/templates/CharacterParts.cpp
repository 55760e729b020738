/*
 * Builds the meshes and materials the characters share and hangs them on bones. Each shape or
 * finish function turns its arguments into a text key and looks in a static map; the generator
 * runs on the first request, and equal arguments give the same object for the rest of the run.
 * BuildBody walks a rig's bones, picks a shape from each bone's part and adds it through Piece.
 */
#include "game/arena/templates/CharacterParts.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"

namespace game::CharacterParts {

namespace {

constexpr float kBodyCornerShare = 0.3f;  // rounded corners keep the chunky bodies soft

// A part whose bounding sphere stands under this many pixels tall (an arena
// character seen from the play camera: 10 to 40) is drawn with about half its
// triangles; at that size the coarser outline strays from the fine one by
// less than a pixel. Close-ups (the shop, the victory screen) keep the fine mesh.
constexpr float kCoarseBelowPixels = 48;

// Changes and returns the fine mesh itself. It has to run inside the make function, because a mesh
// is const once Cached has stored it.
std::shared_ptr<engine::Mesh> WithCoarse(std::shared_ptr<engine::Mesh> fine,
                                         std::shared_ptr<engine::Mesh> coarse) {
    fine->coarse = std::move(coarse);
    fine->coarseBelowPixels = kCoarseBelowPixels;
    return fine;
}

// Joins the values with four decimals: kind box with 1, 0.5 and 2 gives box:1.0000:0.5000:2.0000.
// Values that agree to four decimals share one entry.
std::string Key(const char* kind, std::initializer_list<float> values) {
    std::string key = kind;
    for (float value : values) {
        char text[24];
        std::snprintf(text, sizeof text, ":%.4f", value);
        key += text;
    }
    return key;
}

// make runs on a miss only, so the key must name every value make uses; otherwise the first mesh
// made is handed out for other arguments as well.
std::shared_ptr<const engine::Mesh> Cached(const std::string& key,
                                           const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    static std::map<std::string, std::shared_ptr<const engine::Mesh>> meshes;
    auto found = meshes.find(key);
    if (found != meshes.end())
        return found->second;
    std::shared_ptr<const engine::Mesh> mesh = make();
    meshes.emplace(key, mesh);
    return mesh;
}

// Unlike the meshes, the materials come back writable while shared: a change to one shows on every
// piece that uses it.
std::shared_ptr<engine::Material> CachedMaterial(
    const std::string& key, const std::function<std::shared_ptr<engine::Material>()>& make) {
    static std::map<std::string, std::shared_ptr<engine::Material>> materials;
    auto found = materials.find(key);
    if (found != materials.end())
        return found->second;
    std::shared_ptr<engine::Material> material = make();
    materials.emplace(key, material);
    return material;
}

// The kind keeps paint and glass of one color apart; extra keeps two glow strengths apart.
std::string ColorKey(const char* kind, const engine::Color& color, float extra = 0) {
    return Key(kind, {color.r, color.g, color.b, color.a, extra});
}

}  // namespace

std::shared_ptr<engine::Material> Paint(const engine::Color& color) {
    return CachedMaterial(ColorKey("paint", color),
                          [&] { return engine::Material::Create(color, "Character"); });
}

std::shared_ptr<engine::Material> Glow(const engine::Color& color, float strength) {
    return CachedMaterial(ColorKey("glow", color, strength), [&] {
        auto material = engine::Material::Create(color, "Character Glow");
        // A channel of 1 at strength 0.6 emits 0.6; the strength scales the light and leaves the
        // surface color as it is.
        material->emission = engine::Color(color.r * strength, color.g * strength, color.b * strength, 1);
        return material;
    });
}

std::shared_ptr<engine::Material> Glass(const engine::Color& color) {
    return CachedMaterial(ColorKey("glass", color), [&] {
        auto material = engine::Material::Create(color, "Character Glass");
        material->transparent = true;
        material->doubleSided = true;
        return material;
    });
}

std::shared_ptr<const engine::Mesh> Sphere(float radius) {
    return Cached(Key("sphere", {radius}), [&] {
        return WithCoarse(engine::MeshGenerator::Sphere(radius, 14, 9),
                          engine::MeshGenerator::Sphere(radius, 10, 6));
    });
}

// Sphere, RoundBox and Capsule carry a coarse mesh; Box, Cylinder, Cone and Plane get none.
std::shared_ptr<const engine::Mesh> Box(const engine::Vec3& size) {
    return Cached(Key("box", {size.x, size.y, size.z}), [&] { return engine::MeshGenerator::Box(size); });
}

std::shared_ptr<const engine::Mesh> RoundBox(const engine::Vec3& size, float radius) {
    return Cached(Key("roundbox", {size.x, size.y, size.z, radius}), [&] {
        return WithCoarse(engine::MeshGenerator::RoundedBox(size, radius, 2),
                          engine::MeshGenerator::RoundedBox(size, radius, 1));
    });
}

std::shared_ptr<const engine::Mesh> Capsule(float radius, float height) {
    return Cached(Key("capsule", {radius, height}), [&] {
        // height counts the round ends, so it cannot be less than two radii: radius 0.08 with
        // height 0.1 becomes 0.16, a plain ball.
        const float length = std::max(height, 2 * radius);
        return WithCoarse(engine::MeshGenerator::Capsule(radius, length, 12, 3),
                          engine::MeshGenerator::Capsule(radius, length, 10, 2));
    });
}

std::shared_ptr<const engine::Mesh> Cylinder(float radius, float height) {
    return Cached(Key("cylinder", {radius, height}),
                  [&] { return engine::MeshGenerator::Cylinder(radius, height, 14); });
}

std::shared_ptr<const engine::Mesh> Cone(float radius, float height) {
    return Cached(Key("cone", {radius, height}),
                  [&] { return engine::MeshGenerator::Cone(radius, height, 12); });
}

std::shared_ptr<const engine::Mesh> Plane(float width, float depth) {
    return Cached(Key("plane", {width, depth}), [&] { return engine::MeshGenerator::Plane(width, depth); });
}

engine::GameObject* Piece(engine::Transform& parent, const std::string& name,
                          std::shared_ptr<const engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const engine::Vec3& position,
                          const engine::Vec3& euler, const engine::Vec3& scale) {
    engine::GameObject* object = parent.gameObject().world().CreateGameObject(name, &parent);
    // The pose is relative to parent, so the piece follows a moving bone.
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(euler);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// A bone without a transform is skipped, so the list can be shorter than the rig's bone list and
// its indexes need not match.
std::vector<engine::MeshRenderer*> BuildBody(engine::CharacterRig& rig,
                                             std::shared_ptr<engine::Material> material) {
    std::vector<engine::MeshRenderer*> renderers;
    for (const engine::RigBone& bone : rig.bones()) {
        engine::Transform* transform = bone.transform.Get();
        if (!transform)
            continue;
        const engine::BonePart& part = bone.part;
        // The corner radius comes from the thinnest side: a part of 0.4 by 0.2 by 0.3 gets 0.06. A
        // share below one half keeps opposite corners from meeting.
        std::shared_ptr<const engine::Mesh> mesh =
            part.shape == engine::PartShape::Capsule
                ? Capsule(part.radius(), part.size.y)
                : RoundBox(part.size, kBodyCornerShare * std::min({part.size.x, part.size.y, part.size.z}));
        engine::GameObject* object = Piece(*transform, "Mesh " + bone.name, mesh, material, part.center);
        renderers.push_back(object->GetComponent<engine::MeshRenderer>());
    }
    return renderers;
}

}  // namespace game::CharacterParts
