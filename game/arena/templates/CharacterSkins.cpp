/*
 * Dresses one character rig in every skin at once and leaves the choice of skin to SkinManager.
 * BuildSkins walks the table from Looks; for each row it opens a SkinGroup, wraps it in a SkinKit
 * and calls the row's dress function, whose pieces are created on the bones and listed in the
 * group. The groups share the body renderers, hip and animator and differ in material, pieces and
 * crown. Pieces and crowns end up hidden, so a group has to be shown afterwards. The rows must
 * stay in Skin order, because the row index becomes the skin.
 */
#include "game/arena/templates/CharacterSkins.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/SkinManager.h"
#include "game/arena/templates/CharacterParts.h"

namespace game {

namespace {

using namespace CharacterParts;
using engine::Color;
using engine::Vec3;

// Where the default proportions put the head and chest surfaces, in their
// bones' frames (see engine/anim/HumanoidRig.cpp).
constexpr float kHeadTop = 0.38f;
// Half of kHeadTop, since the head bone's frame starts at the bottom of the head. These numbers
// are fixed and not read from the rig, so a change of the default proportions has to be repeated
// here or pieces float or sink.
constexpr float kHeadMid = 0.19f;
constexpr float kHeadFront = 0.2f;
constexpr float kHeadSide = 0.21f;
constexpr float kChestFront = 0.15f;
constexpr float kChestBack = -0.15f;

const Color kWhite = Rgb(0xFFFFFF);
const Color kInk = Rgb(0x1E1E28);
const Color kGold = Rgb(0xFFC93C);

// Builds one skin's pieces on the rig's bones and records them in the group.
class SkinKit {
public:
    // Holds references only, so the rig and the group must outlive the kit; BuildSkins makes a new
    // kit for each group.
    SkinKit(engine::CharacterRig& rig, SkinManager::SkinGroup& group) : _rig(rig), _group(group) {}

    engine::GameObject* On(const char* bone, const std::string& name,
                           std::shared_ptr<const engine::Mesh> mesh, const Color& color, const Vec3& position,
                           const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1)) {
        return OnWith(bone, name, std::move(mesh), Paint(color), position, euler, scale);
    }
    // Every piece of a skin passes through here. A bone the rig lacks gives null and leaves the
    // piece out, so a look still builds on a rig with fewer bones.
    engine::GameObject* OnWith(const char* bone, const std::string& name,
                               std::shared_ptr<const engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, const Vec3& position,
                               const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1)) {
        engine::Transform* parent = _rig.GetBone(bone);
        if (!parent)
            return nullptr;
        engine::GameObject* piece =
            Piece(*parent, name, std::move(mesh), std::move(material), position, euler, scale);
        // This list is what hides and shows the piece with its skin. A piece made with Piece
        // directly would be left out of it and stay visible under every skin.
        _group.objects.emplace_back(piece);
        return piece;
    }
    engine::GameObject* Head(const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                             const Color& color, const Vec3& position, const Vec3& euler = Vec3(0),
                             const Vec3& scale = Vec3(1)) {
        return On("Head", name, std::move(mesh), color, position, euler, scale);
    }
    engine::GameObject* Chest(const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                              const Color& color, const Vec3& position, const Vec3& euler = Vec3(0),
                              const Vec3& scale = Vec3(1)) {
        return On("Spine", name, std::move(mesh), color, position, euler, scale);
    }
    // Both sides of a limb pair, mirrored in x.
    void Pair(const char* leftBone, const char* rightBone, const std::string& name,
              std::shared_ptr<const engine::Mesh> mesh, const Color& color, const Vec3& position,
              const Vec3& euler = Vec3(0)) {
        // The pose given is the right side's. A mirror image in x flips the x position and the
        // turns about y and z but keeps the turn about x. Both sides use the same mesh.
        On(leftBone, name + ".L", mesh, color, Vec3(-position.x, position.y, position.z),
           Vec3(euler.x, -euler.y, -euler.z));
        On(rightBone, name + ".R", mesh, color, position, euler);
    }
    // Mirrored pair on the head (ears, horns, eyes).
    void HeadPair(const std::string& name, std::shared_ptr<const engine::Mesh> mesh, const Color& color,
                  const Vec3& position, const Vec3& euler = Vec3(0), const Vec3& scale = Vec3(1)) {
        // Same mirroring as Pair, but both pieces hang on the one head bone, so x alone separates
        // them: a cat ear at 0.13 turned by -18 gets a twin at -0.13 turned by 18.
        Head(name + ".L", mesh, color, Vec3(-position.x, position.y, position.z),
             Vec3(euler.x, -euler.y, -euler.z), scale);
        Head(name + ".R", mesh, color, position, euler, scale);
    }

    // --- faces ---
    void Eyes(const Color& iris = kInk, float size = 1, float height = 0.03f, float spread = 0.09f) {
        // The white is flattened to half its depth and reaches z = 0.2175 at size 1; the pupil
        // sits further out and reaches 0.23, so it is not buried in the white. size scales the
        // balls but not their spread.
        HeadPair("Eye", Sphere(0.055f * size), kWhite, Vec3(spread, kHeadMid + height, kHeadFront - 0.01f),
                 Vec3(0), Vec3(1, 1, 0.5f));
        HeadPair("Pupil", Sphere(0.028f * size), iris, Vec3(spread, kHeadMid + height, kHeadFront + 0.016f),
                 Vec3(0), Vec3(1, 1, 0.5f));
    }
    void Smile(const Color& color = Rgb(0x7A2E2E)) {
        Head("Mouth", RoundBox(Vec3(0.12f, 0.03f, 0.02f), 0.01f), color,
             Vec3(0, kHeadMid - 0.08f, kHeadFront));
    }
    void Cheeks(const Color& color) {
        HeadPair("Cheek", Sphere(0.035f), color, Vec3(0.14f, kHeadMid - 0.05f, kHeadFront - 0.005f), Vec3(0),
                 Vec3(1, 0.7f, 0.4f));
    }
    void Nose(const Color& color, float radius = 0.035f) {
        Head("Nose", Sphere(radius), color, Vec3(0, kHeadMid - 0.02f, kHeadFront + 0.01f));
    }

    // --- outfits and patterns ---
    void Shirt(const Color& color, bool sleeves = true) {
        // The front comes to z = 0.16, 0.01 outside the chest surface. Anything worn over a shirt
        // has to reach further out than that.
        Chest("Shirt", RoundBox(Vec3(0.52f, 0.36f, 0.32f), 0.07f), color, Vec3(0, 0.2f, 0));
        // Without sleeves the arms keep the body color, as bare skin or fur.
        if (sleeves)
            Pair("UpperArm.L", "UpperArm.R", "Sleeve", Capsule(0.08f, 0.2f), color, Vec3(0, -0.08f, 0));
    }
    void Pants(const Color& color) {
        On("Hips", "Pants", RoundBox(Vec3(0.44f, 0.22f, 0.29f), 0.06f), color, Vec3(0, 0, 0));
        Pair("UpperLeg.L", "UpperLeg.R", "Trouser", Capsule(0.093f, 0.32f), color, Vec3(0, -0.15f, 0));
    }
    void Shoes(const Color& color) {
        Pair("LowerLeg.L", "LowerLeg.R", "Shoe", RoundBox(Vec3(0.17f, 0.09f, 0.26f), 0.04f), color,
             Vec3(0, -0.33f, 0.04f));
    }
    void Gloves(const Color& color) {
        Pair("LowerArm.L", "LowerArm.R", "Glove", Sphere(0.08f), color, Vec3(0, -0.25f, 0));
    }
    void Belly(const Color& color) {
        // A ball flattened to a fifth of its depth: it reaches z = 0.174, so it shows even over a
        // shirt.
        Chest("Belly", Sphere(0.17f), color, Vec3(0, 0.17f, kChestFront - 0.01f), Vec3(0), Vec3(1, 1, 0.2f));
    }
    void Stripes(const Color& color, int count) {
        for (int stripe = 0; stripe < count; ++stripe) {
            // Heights start at 0.06 and share out 0.34 without reaching its end: four stripes lie
            // at 0.06, 0.145, 0.23 and 0.315. The bars are a little larger than the shirt (0.535
            // against 0.52 wide), so they show on top of it.
            const float height = 0.06f + 0.34f * static_cast<float>(stripe) / static_cast<float>(count);
            Chest("Stripe " + std::to_string(stripe), Box(Vec3(0.535f, 0.04f, 0.335f)), color,
                  Vec3(0, height, 0));
        }
    }
    void Belt(const Color& color, const Color& buckle) {
        // 0.01 wider and deeper than the hip piece of Pants, so the belt shows over it; the buckle
        // is centred on the belt's front face at 0.15.
        On("Hips", "Belt", Box(Vec3(0.45f, 0.06f, 0.3f)), color, Vec3(0, 0.07f, 0));
        On("Hips", "Buckle", Box(Vec3(0.09f, 0.07f, 0.02f)), buckle, Vec3(0, 0.07f, 0.15f));
    }
    void Tail(const Color& color, float length, float radius, float tilt) {
        // A cone points up by itself; -90 degrees about x lays it straight back and tilt lifts the
        // tip from there. The offset of 0.45 lengths, just under half, keeps the base sunk in the
        // hips: a tail 0.4 long is centred at z = -0.315.
        On("Hips", "Tail", Cone(radius, length), color, Vec3(0, 0, -0.135f - 0.45f * length),
           Vec3(-90 + tilt, 0, 0));
    }

    // --- head wear ---
    void Cap(const Color& color, const Color& brim) {
        // 0.225 is wider than the head's side at 0.21, so the cap wraps it. Flattened to 0.55 it
        // tops out at 0.444, about 0.064 above the head.
        Head("Cap", Sphere(0.225f), color, Vec3(0, kHeadTop - 0.06f, 0), Vec3(0), Vec3(1, 0.55f, 1));
        Head("Brim", RoundBox(Vec3(0.3f, 0.025f, 0.2f), 0.01f), brim,
             Vec3(0, kHeadTop - 0.02f, kHeadFront + 0.06f));
    }
    void Beanie(const Color& color, const Color& pompom) {
        Head("Beanie", Sphere(0.228f), color, Vec3(0, kHeadTop - 0.06f, 0), Vec3(0), Vec3(1, 0.62f, 1));
        Head("Pompom", Sphere(0.06f), pompom, Vec3(0, kHeadTop + 0.1f, 0));
    }
    void TopHat(const Color& color, const Color& band) {
        Head("Hat Brim", Cylinder(0.24f, 0.025f), color, Vec3(0, kHeadTop + 0.01f, 0));
        Head("Hat", Cylinder(0.15f, 0.28f), color, Vec3(0, kHeadTop + 0.15f, 0));
        Head("Hat Band", Cylinder(0.153f, 0.05f), band, Vec3(0, kHeadTop + 0.05f, 0));
    }
    void PointyHat(const Color& color, float height, float brim) {
        if (brim > 0)
            Head("Hat Brim", Cylinder(brim, 0.02f), color, Vec3(0, kHeadTop + 0.01f, 0));
        // Raised by half its height, so the base rests on top of the head, and tipped back by 8
        // degrees.
        Head("Hat", Cone(0.17f, height), color, Vec3(0, kHeadTop + 0.5f * height, -0.02f), Vec3(-8, 0, 0));
    }
    void CatEars(const Color& outer, const Color& inner) {
        HeadPair("Ear", Cone(0.075f, 0.15f), outer, Vec3(0.13f, kHeadTop + 0.06f, -0.02f), Vec3(0, 0, -18));
        // Smaller than the outer cone and set 0.032 further forward, so its front stands out of
        // the outer one.
        HeadPair("Inner Ear", Cone(0.045f, 0.09f), inner, Vec3(0.13f, kHeadTop + 0.05f, 0.012f),
                 Vec3(0, 0, -18));
    }
    void RoundEars(const Color& color, float radius = 0.075f) {
        HeadPair("Ear", Sphere(radius), color, Vec3(0.16f, kHeadTop - 0.01f, 0), Vec3(0), Vec3(1, 1, 0.6f));
    }
    void LongEars(const Color& outer, const Color& inner) {
        HeadPair("Ear", Capsule(0.055f, 0.36f), outer, Vec3(0.085f, kHeadTop + 0.16f, -0.03f),
                 Vec3(0, 0, -8));
        HeadPair("Inner Ear", Capsule(0.03f, 0.26f), inner, Vec3(0.085f, kHeadTop + 0.16f, 0.0f),
                 Vec3(0, 0, -8));
    }
    void Horns(const Color& color, float length, float splay) {
        // Raised by 0.35 of the length instead of half, so the base is sunk in the head: a horn
        // 0.16 long is centred 0.056 above the head top with its base about 0.024 below. The
        // negative z turn leans the right horn outward.
        HeadPair("Horn", Cone(0.045f, length), color, Vec3(0.12f, kHeadTop + 0.35f * length, 0.04f),
                 Vec3(10, 0, -splay));
    }
    void Antenna(const Color& stalk, const Color& tip) {
        Head("Antenna", Cylinder(0.014f, 0.18f), stalk, Vec3(0, kHeadTop + 0.09f, 0));
        // Uses OnWith because On paints every color with the plain finish and the tip has to glow.
        OnWith("Head", "Antenna Tip", Sphere(0.045f), Glow(tip), Vec3(0, kHeadTop + 0.2f, 0));
    }
    void Hair(const Color& color, bool long_) {
        Head("Hair", RoundBox(Vec3(0.45f, 0.12f, 0.43f), 0.05f), color, Vec3(0, kHeadTop - 0.02f, -0.005f));
        Head("Fringe", RoundBox(Vec3(0.44f, 0.07f, 0.06f), 0.03f), color,
             Vec3(0, kHeadTop - 0.06f, kHeadFront - 0.01f));
        // The panel hangs behind the head from 0.36 down to -0.06, so it ends just below the head.
        if (long_)
            Head("Long Hair", RoundBox(Vec3(0.46f, 0.42f, 0.1f), 0.05f), color,
                 Vec3(0, kHeadMid - 0.04f, -0.2f));
    }
    void Ponytail(const Color& color, const Color& tie) {
        Head("Ponytail", Capsule(0.07f, 0.32f), color, Vec3(0, kHeadTop - 0.08f, -0.27f), Vec3(-35, 0, 0));
        Head("Hair Tie", Cylinder(0.055f, 0.04f), tie, Vec3(0, kHeadTop - 0.01f, -0.21f), Vec3(-35, 0, 0));
    }
    void Bow(const Color& color) {
        // Turned by 90 degrees the cones lie sideways with their tips toward the middle, ending
        // 0.01 from it, inside the knot.
        HeadPair("Bow", Cone(0.07f, 0.12f), color, Vec3(0.07f, kHeadTop + 0.02f, 0.08f), Vec3(0, 0, 90));
        Head("Bow Knot", Sphere(0.04f), color, Vec3(0, kHeadTop + 0.02f, 0.08f));
    }

    engine::CharacterRig& rig() { return _rig; }

private:
    engine::CharacterRig& _rig;
    SkinManager::SkinGroup& _group;
};

// One look: its body color, the height its headgear reaches (the crown sits
// on top) and the pieces it adds.
struct SkinLook {
    const char* name;
    Color body;
    float crownHeight;  // above the top of the head
    std::function<void(SkinKit&)> dress;
};

// Built on the first call and shared by every character after it. The array takes its size from
// kSkinLookCount: a row too many does not compile, while a missing row would leave an empty dress
// function that throws when BuildSkins calls it.
const std::array<SkinLook, kSkinLookCount>& Looks() {
    static const std::array<SkinLook, kSkinLookCount> looks{{
        {"Sporty", Rgb(0x4FB3FF), 0.05f,
         [](SkinKit& kit) {
             kit.Eyes();
             kit.Smile();
             kit.Shirt(Rgb(0xFFFFFF));
             kit.Pants(Rgb(0x2B59C3));
             kit.Shoes(Rgb(0xFF5A36));
             // The crown height of 0.05 puts the crown's lower edge at 0.435, so it grips the cap,
             // whose top is at 0.444.
             kit.Cap(Rgb(0xFF5A36), Rgb(0xFF5A36));
         }},
        {"Imp", Rgb(0xE8343A), 0.16f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0xFFD23F));
             kit.Smile(kInk);
             kit.Horns(Rgb(0x2A1A1A), 0.16f, 20);
             kit.Pants(Rgb(0x2A1A1A));
             kit.Tail(Rgb(0xB3161C), 0.34f, 0.045f, 25);
             kit.Shoes(Rgb(0x2A1A1A));
         }},
        {"Shadow", Rgb(0x2B2D42), 0.04f,
         [](SkinKit& kit) {
             kit.Head("Mask Band", Box(Vec3(0.435f, 0.1f, 0.415f)), Rgb(0xD7263D),
                      Vec3(0, kHeadMid + 0.04f, 0));
             kit.Head("Knot", Sphere(0.05f), Rgb(0xD7263D), Vec3(0, kHeadMid + 0.04f, -0.22f));
             kit.HeadPair("Band Tail", RoundBox(Vec3(0.04f, 0.18f, 0.02f), 0.01f), Rgb(0xD7263D),
                          Vec3(0.04f, kHeadMid - 0.04f, -0.23f), Vec3(0, 0, -20));
             // Raised to 0.04, the height of the band. Even at size 0.8 the whites reach z =
             // 0.212, ahead of the band's front at 0.2075.
             kit.Eyes(kInk, 0.8f, 0.04f);
             kit.Belt(Rgb(0xD7263D), Rgb(0xD7263D));
         }},
        {"Robot", Rgb(0xA9B4C2), 0.24f,
         [](SkinKit& kit) {
             kit.OnWith("Head", "Visor", RoundBox(Vec3(0.34f, 0.11f, 0.03f), 0.02f),
                        Glow(Rgb(0x2EE6F2), 0.9f), Vec3(0, kHeadMid + 0.03f, kHeadFront + 0.005f));
             kit.Antenna(Rgb(0x5C6672), Rgb(0xFF3B3B));
             kit.HeadPair("Bolt", Cylinder(0.05f, 0.04f), Rgb(0x5C6672), Vec3(kHeadSide + 0.01f, kHeadMid, 0),
                          Vec3(0, 0, 90));
             kit.Chest("Panel", RoundBox(Vec3(0.26f, 0.18f, 0.03f), 0.02f), Rgb(0x5C6672),
                       Vec3(0, 0.24f, kChestFront + 0.005f));
             // The panel's front is at z = 0.17 and the lights are centred there, so half of each
             // shows.
             kit.OnWith("Spine", "Light", Sphere(0.03f), Glow(Rgb(0x7CFC00)),
                        Vec3(-0.07f, 0.27f, kChestFront + 0.02f));
             kit.OnWith("Spine", "Light 2", Sphere(0.03f), Glow(Rgb(0xFFB000)),
                        Vec3(0.07f, 0.27f, kChestFront + 0.02f));
             kit.Gloves(Rgb(0x5C6672));
             kit.Shoes(Rgb(0x5C6672));
         }},
        {"Tiger", Rgb(0xFF9F1C), 0.12f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x2D6A4F));
             kit.CatEars(Rgb(0xFF9F1C), Rgb(0xFFE8CC));
             kit.Stripes(kInk, 4);
             kit.Head("Head Stripe", Box(Vec3(0.06f, 0.03f, 0.3f)), kInk, Vec3(0, kHeadTop + 0.001f, -0.02f));
             kit.HeadPair("Whisker Pad", Sphere(0.05f), Rgb(0xFFF4E6),
                          Vec3(0.05f, kHeadMid - 0.07f, kHeadFront), Vec3(0), Vec3(1, 0.8f, 0.5f));
             kit.Nose(Rgb(0xF25C8A), 0.025f);
             kit.Tail(Rgb(0xFF9F1C), 0.4f, 0.05f, 30);
         }},
        {"Frog", Rgb(0x6BCB3B), 0.1f,
         [](SkinKit& kit) {
             // The eyes sit on top of the head, so this look does not call Eyes. Bump, white and
             // pupil each reach further forward (z = 0.185, 0.2 and 0.22). The bumps end 0.095
             // above the head, just under the crown height of 0.1.
             kit.HeadPair("Eye Bump", Sphere(0.085f), Rgb(0x6BCB3B), Vec3(0.11f, kHeadTop + 0.01f, 0.1f));
             kit.HeadPair("Eye", Sphere(0.06f), kWhite, Vec3(0.11f, kHeadTop + 0.03f, 0.14f));
             kit.HeadPair("Pupil", Sphere(0.03f), kInk, Vec3(0.11f, kHeadTop + 0.04f, 0.19f));
             kit.Head("Mouth", RoundBox(Vec3(0.3f, 0.025f, 0.02f), 0.01f), Rgb(0x2D6A2D),
                      Vec3(0, kHeadMid - 0.06f, kHeadFront));
             kit.Belly(Rgb(0xF1F7C5));
             kit.Cheeks(Rgb(0xFF8FA3));
             kit.Pair("LowerLeg.L", "LowerLeg.R", "Flipper", RoundBox(Vec3(0.2f, 0.05f, 0.3f), 0.02f),
                      Rgb(0x4E9F2A), Vec3(0, -0.35f, 0.06f));
         }},
        {"Viking", Rgb(0xF2C6A0), 0.28f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x3A86FF));
             kit.Head("Helmet", Sphere(0.23f), Rgb(0x9AA5B1), Vec3(0, kHeadTop - 0.07f, 0), Vec3(0),
                      Vec3(1, 0.62f, 1));
             kit.Head("Helmet Rim", Cylinder(0.225f, 0.04f), Rgb(0xB08D57), Vec3(0, kHeadTop - 0.06f, 0));
             kit.HeadPair("Horn", Cone(0.05f, 0.2f), Rgb(0xFFF3D6), Vec3(0.22f, kHeadTop + 0.05f, 0),
                          Vec3(0, 0, -55));
             kit.Head("Beard", RoundBox(Vec3(0.36f, 0.18f, 0.08f), 0.04f), Rgb(0xE0702A),
                      Vec3(0, kHeadMid - 0.14f, kHeadFront));
             kit.Head("Moustache", RoundBox(Vec3(0.2f, 0.04f, 0.04f), 0.015f), Rgb(0xE0702A),
                      Vec3(0, kHeadMid - 0.06f, kHeadFront + 0.03f));
             kit.Shirt(Rgb(0x7F4F24));
             kit.Belt(Rgb(0x3B2414), kGold);
             kit.Pants(Rgb(0x5E6A71));
             kit.Shoes(Rgb(0x3B2414));
         }},
        {"Astronaut", Rgb(0xF5F5F5), 0.14f,
         [](SkinKit& kit) {
             kit.Eyes();
             kit.Smile();
             // The bubble's front at z = 0.31 clears the eyes and its top is 0.13 above the head,
             // just under the crown height of 0.14. The alpha of 0.35 lets the face show through.
             kit.OnWith("Head", "Bubble", Sphere(0.31f), Glass(Rgb(0xBFE9FF, 0.35f)),
                        Vec3(0, kHeadMid + 0.01f, 0));
             kit.Head("Collar", Cylinder(0.26f, 0.06f), Rgb(0xC9CED6), Vec3(0, -0.01f, 0));
             kit.Chest("Badge", Cylinder(0.06f, 0.02f), Rgb(0x2B59C3), Vec3(0.12f, 0.3f, kChestFront + 0.01f),
                       Vec3(90, 0, 0));
             kit.Chest("Stripe", Box(Vec3(0.515f, 0.05f, 0.315f)), Rgb(0xFF7A00), Vec3(0, 0.1f, 0));
             kit.Gloves(Rgb(0xFF7A00));
             kit.Shoes(Rgb(0xC9CED6));
         }},
        {"Pirate", Rgb(0xF0C8A0), 0.08f,
         [](SkinKit& kit) {
             kit.Head("Bandana", Sphere(0.226f), Rgb(0xD62828), Vec3(0, kHeadTop - 0.07f, 0), Vec3(0),
                      Vec3(1, 0.55f, 1));
             kit.Head("Bandana Knot", Sphere(0.05f), Rgb(0xD62828), Vec3(0.15f, kHeadTop - 0.07f, -0.17f));
             // Only the right eye is drawn, with the numbers Eyes uses at size 1, because Eyes
             // makes a pair. If those change, this eye has to follow.
             kit.Head("Eye", Sphere(0.055f), kWhite, Vec3(0.09f, kHeadMid + 0.03f, kHeadFront - 0.01f),
                      Vec3(0), Vec3(1, 1, 0.5f));
             kit.Head("Pupil", Sphere(0.028f), kInk, Vec3(0.09f, kHeadMid + 0.03f, kHeadFront + 0.016f),
                      Vec3(0), Vec3(1, 1, 0.5f));
             kit.Head("Eye Patch", Cylinder(0.06f, 0.02f), kInk,
                      Vec3(-0.09f, kHeadMid + 0.03f, kHeadFront + 0.005f), Vec3(90, 0, 0));
             // The 20 degree turn makes the strap cross the patch: at x = -0.09 it has dropped
             // from 0.25 to about 0.217, close to the patch's centre at 0.22, while on the other
             // side it rises to about 0.283, along the top of the eye.
             kit.Head("Patch Strap", Box(Vec3(0.44f, 0.02f, 0.42f)), kInk, Vec3(0, kHeadMid + 0.06f, 0),
                      Vec3(0, 0, 20));
             kit.Head("Smile", RoundBox(Vec3(0.14f, 0.03f, 0.02f), 0.01f), Rgb(0x6B2D2D),
                      Vec3(0.02f, kHeadMid - 0.08f, kHeadFront), Vec3(0, 0, -8));
             kit.Shirt(kWhite, false);
             kit.Stripes(Rgb(0x1D3557), 3);
             kit.Pants(Rgb(0x1D3557));
             kit.Belt(Rgb(0x5A3E2B), kGold);
             kit.Shoes(Rgb(0x3D2B1F));
         }},
        {"Clown", Rgb(0xFFF1D6), 0.12f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x3A86FF));
             kit.Nose(Rgb(0xFF1E1E), 0.05f);
             kit.Head("Grin", RoundBox(Vec3(0.2f, 0.045f, 0.02f), 0.02f), Rgb(0xE63946),
                      Vec3(0, kHeadMid - 0.09f, kHeadFront));
             kit.HeadPair("Hair Tuft", Sphere(0.1f), Rgb(0xFF4FA3), Vec3(0.2f, kHeadTop - 0.06f, -0.03f));
             kit.Head("Hair Top", Sphere(0.07f), Rgb(0x2EC4B6), Vec3(0, kHeadTop + 0.02f, 0));
             kit.Shirt(Rgb(0xFFD60A));
             // The z of 1 or -1 only picks front or back; the loop multiplies it by 0.165, just
             // outside the shirt's 0.16. The shirt is centred on the bone, so the same depth
             // serves both sides.
             const std::array<std::pair<Vec3, std::uint32_t>, 5> dots{{{Vec3(-0.12f, 0.3f, 1), 0xE63946},
                                                                       {Vec3(0.1f, 0.22f, 1), 0x3A86FF},
                                                                       {Vec3(-0.05f, 0.1f, 1), 0x2EC4B6},
                                                                       {Vec3(0.14f, 0.08f, 1), 0xFF4FA3},
                                                                       {Vec3(0.02f, 0.34f, -1), 0x3A86FF}}};
             int dotIndex = 0;
             for (const auto& [place, color] : dots) {
                 kit.Chest("Dot " + std::to_string(dotIndex++), Sphere(0.045f), Rgb(color),
                           Vec3(place.x, place.y, place.z * (kChestFront + 0.015f)), Vec3(0),
                           Vec3(1, 1, 0.35f));
             }
             kit.Pants(Rgb(0x8338EC));
             kit.Shoes(Rgb(0xE63946));
             kit.Gloves(kWhite);
         }},
        {"Bunny", Rgb(0xFFB3D1), 0.36f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x8338EC), 1.1f);
             kit.LongEars(Rgb(0xFFB3D1), kWhite);
             kit.Cheeks(Rgb(0xFF6B9E));
             kit.Head("Teeth", Box(Vec3(0.06f, 0.04f, 0.02f)), kWhite,
                      Vec3(0, kHeadMid - 0.09f, kHeadFront + 0.005f));
             kit.Belly(kWhite);
             kit.On("Hips", "Tail", Sphere(0.08f), kWhite, Vec3(0, 0, -0.16f));
             kit.Shoes(Rgb(0xFF6B9E));
         }},
        {"Kitty", Rgb(0xB388EB), 0.12f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x06D6A0), 1.15f);
             kit.CatEars(Rgb(0xB388EB), Rgb(0xFFC8DD));
             kit.Bow(Rgb(0xFF477E));
             kit.Nose(Rgb(0xFF477E), 0.02f);
             kit.Shirt(Rgb(0xFFC8DD), false);
             kit.Tail(Rgb(0xB388EB), 0.4f, 0.045f, 40);
             kit.Shoes(Rgb(0x7B2CBF));
         }},
        {"Princess", Rgb(0xFFD9C2), 0.1f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x3A86FF), 1.1f);
             kit.Smile(Rgb(0xE5446D));
             kit.Cheeks(Rgb(0xFF9EBB));
             kit.Hair(Rgb(0xFFD23F), true);
             kit.Shirt(Rgb(0xFF8FC7), false);
             // The cone spans from 0.11 above to 0.31 below the hip bone, narrow at the waist, and
             // is squeezed to 0.85 in depth to follow the flat body.
             kit.On("Hips", "Skirt", Cone(0.36f, 0.42f), Rgb(0xFF8FC7), Vec3(0, -0.1f, 0), Vec3(0),
                    Vec3(1, 1, 0.85f));
             kit.OnWith("Spine", "Gem", Sphere(0.035f), Glow(Rgb(0x4CC9F0)),
                        Vec3(0, 0.3f, kChestFront + 0.02f));
             kit.Shoes(Rgb(0xF72585));
         }},
        {"Witch", Rgb(0x9EE37D), 0.55f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0xFF006E));
             kit.Smile(kInk);
             kit.Nose(Rgb(0x7BC95F), 0.04f);
             kit.Hair(Rgb(0x3C096C), true);
             kit.PointyHat(Rgb(0x240046), 0.5f, 0.32f);
             // At this height the hat's cone has narrowed from 0.17 to 0.153, so a band of radius
             // 0.16 stands just clear of it. It shares the hat's z of -0.02 and has to move with
             // it.
             kit.Head("Hat Band", Cylinder(0.16f, 0.05f), Rgb(0xFF9E00), Vec3(0, kHeadTop + 0.05f, -0.02f));
             kit.Shirt(Rgb(0x3C096C));
             kit.On("Hips", "Robe", Cone(0.34f, 0.46f), Rgb(0x3C096C), Vec3(0, -0.14f, 0), Vec3(0),
                    Vec3(1, 1, 0.85f));
             kit.Shoes(kInk);
         }},
        {"Cheer", Rgb(0xFFE0C7), 0.08f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0x6A4C93), 1.1f);
             kit.Smile(Rgb(0xE5446D));
             kit.Hair(Rgb(0xA0522D), false);
             kit.Ponytail(Rgb(0xA0522D), Rgb(0xE71D36));
             kit.Shirt(Rgb(0xE71D36), false);
             kit.Chest("Letter", RoundBox(Vec3(0.14f, 0.14f, 0.02f), 0.03f), kWhite,
                       Vec3(0, 0.24f, kChestFront + 0.012f));
             kit.On("Hips", "Skirt", Cone(0.3f, 0.24f), kWhite, Vec3(0, -0.06f, 0), Vec3(0),
                    Vec3(1, 1, 0.85f));
             kit.Pair("LowerArm.L", "LowerArm.R", "Pompom", Sphere(0.12f), Rgb(0xFFD60A), Vec3(0, -0.27f, 0));
             kit.Shoes(kWhite);
         }},
        {"Panda", Rgb(0xFAFAFA), 0.06f,
         [](SkinKit& kit) {
             kit.RoundEars(kInk);
             // The patch reaches z = 0.2175 and the small white ball 0.24, so the eye lies on the
             // dark patch. The turn, mirrored, makes both patches droop outward.
             kit.HeadPair("Eye Patch", Sphere(0.075f), kInk,
                          Vec3(0.09f, kHeadMid + 0.02f, kHeadFront - 0.02f), Vec3(0, 0, 20),
                          Vec3(0.8f, 1.1f, 0.5f));
             kit.HeadPair("Eye", Sphere(0.03f), kWhite, Vec3(0.09f, kHeadMid + 0.03f, kHeadFront + 0.01f));
             kit.Nose(kInk, 0.03f);
             // The body has one material for all its parts, so the dark limbs are made of covers,
             // one for each of the four limb bones on a side.
             kit.Pair("UpperArm.L", "UpperArm.R", "Arm Fur", Capsule(0.078f, 0.3f), kInk, Vec3(0, -0.13f, 0));
             kit.Pair("LowerArm.L", "LowerArm.R", "Paw Fur", Capsule(0.074f, 0.28f), kInk,
                      Vec3(0, -0.12f, 0));
             kit.Pair("UpperLeg.L", "UpperLeg.R", "Leg Fur", Capsule(0.093f, 0.4f), kInk, Vec3(0, -0.18f, 0));
             kit.Pair("LowerLeg.L", "LowerLeg.R", "Foot Fur", Capsule(0.09f, 0.37f), kInk,
                      Vec3(0, -0.17f, 0));
             kit.Chest("Shoulder Band", Box(Vec3(0.515f, 0.12f, 0.315f)), kInk, Vec3(0, 0.38f, 0));
         }},
        {"Unicorn", Rgb(0xF7F0FF), 0.3f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0xC77DFF), 1.1f);
             kit.Cheeks(Rgb(0xFFAFCC));
             kit.OnWith("Head", "Horn", Cone(0.05f, 0.26f), Glow(kGold, 0.4f),
                        Vec3(0, kHeadTop + 0.1f, 0.09f), Vec3(20, 0, 0));
             const std::array<std::uint32_t, 4> mane{0xFF7EB6, 0xC77DFF, 0x7AD7F0, 0xFFD166};
             for (std::size_t tuft = 0; tuft < mane.size(); ++tuft) {
                 // Each tuft is 0.1 lower and 0.03 further back than the one before: from y =
                 // 0.36, z = -0.12 to y = 0.06, z = -0.21.
                 const float along = static_cast<float>(tuft);
                 kit.Head("Mane " + std::to_string(tuft), Sphere(0.07f), Rgb(mane[tuft]),
                          Vec3(0, kHeadTop - 0.02f - 0.1f * along, -0.12f - 0.03f * along));
             }
             kit.HeadPair("Ear", Cone(0.05f, 0.1f), Rgb(0xF7F0FF), Vec3(0.14f, kHeadTop + 0.04f, -0.04f),
                          Vec3(0, 0, -15));
             kit.Tail(Rgb(0xFF7EB6), 0.36f, 0.07f, 35);
             kit.Pair("LowerLeg.L", "LowerLeg.R", "Hoof", Cylinder(0.095f, 0.08f), Rgb(0xC77DFF),
                      Vec3(0, -0.33f, 0));
         }},
        {"Dino", Rgb(0x2EC4B6), 0.12f,
         [](SkinKit& kit) {
             kit.Eyes(Rgb(0xFF9F1C));
             kit.Head("Snout", RoundBox(Vec3(0.3f, 0.12f, 0.1f), 0.04f), Rgb(0x2EC4B6),
                      Vec3(0, kHeadMid - 0.07f, kHeadFront + 0.03f));
             // Turned by 180 degrees so the tips point down. Each tooth is centred on the snout's
             // lower edge at 0.06, so half of it shows.
             kit.HeadPair("Tooth", Cone(0.015f, 0.04f), kWhite,
                          Vec3(0.06f, kHeadMid - 0.13f, kHeadFront + 0.07f), Vec3(180, 0, 0));
             kit.Belly(Rgb(0xFFF3B0));
             const std::array<float, 3> headSpikes{0.08f, -0.05f, -0.18f};
             for (std::size_t spike = 0; spike < headSpikes.size(); ++spike)
                 kit.Head("Head Spike " + std::to_string(spike), Cone(0.05f, 0.12f), Rgb(0xFF6B6B),
                          Vec3(0, kHeadTop + 0.05f, headSpikes[spike]));
             // Heights from the shoulders down. The spikes are turned to point straight back, and
             // each has its base 0.02 inside the back, at z = -0.13.
             const std::array<float, 3> backSpikes{0.38f, 0.24f, 0.1f};
             for (std::size_t spike = 0; spike < backSpikes.size(); ++spike)
                 kit.Chest("Back Spike " + std::to_string(spike), Cone(0.06f, 0.14f), Rgb(0xFF6B6B),
                           Vec3(0, backSpikes[spike], kChestBack - 0.05f), Vec3(-90, 0, 0));
             kit.Tail(Rgb(0x2EC4B6), 0.5f, 0.11f, 20);
         }},
    }};
    return looks;
}

// The crown a character wears from its third knock-out, above its headgear.
engine::GameObject* BuildCrown(engine::Transform& head, float height) {
    engine::GameObject* crown = head.gameObject().world().CreateGameObject("Crown", &head);
    // The extra 0.04 is a little more than half the band's height of 0.07, so the band's lower
    // edge comes to rest 0.005 above the height given.
    crown->transform().SetLocalPosition(Vec3(0, kHeadTop + height + 0.04f, 0));
    crown->transform().SetLocalEulerAngles(Vec3(-6, 0, 8));
    Piece(crown->transform(), "Band", Cylinder(0.13f, 0.07f), Glow(kGold, 0.35f), Vec3(0));
    constexpr int kPoints = 5;
    for (int point = 0; point < kPoints; ++point) {
        // Points stand 72 degrees apart on a circle of radius 0.11, inside the band's 0.13; point
        // 0 is at the front, since angle 0 gives x = 0 and z = 0.11.
        const float angle = engine::Mathf::Deg2Rad * (360.0f * static_cast<float>(point) / kPoints);
        Piece(crown->transform(), "Point " + std::to_string(point), Cone(0.035f, 0.09f), Glow(kGold, 0.35f),
              Vec3(0.11f * engine::Mathf::Sin(angle), 0.075f, 0.11f * engine::Mathf::Cos(angle)));
        // Each pearl sits on a tip: the cone ends at 0.075 + 0.045 = 0.12 and the pearl is centred
        // at 0.125.
        Piece(crown->transform(), "Pearl " + std::to_string(point), Sphere(0.018f), Paint(kWhite),
              Vec3(0.11f * engine::Mathf::Sin(angle), 0.125f, 0.11f * engine::Mathf::Cos(angle)));
    }
    Piece(crown->transform(), "Gem", Sphere(0.028f), Glow(Rgb(0xE63946), 0.5f), Vec3(0, 0.01f, 0.13f));
    crown->SetActive(false);
    return crown;
}

}  // namespace

// Throws away the old groups first, so a SkinGroup pointer taken earlier, such as
// currentSkinGroup, no longer holds and a skin has to be set again.
void BuildSkins(engine::CharacterRig& rig, const std::vector<engine::MeshRenderer*>& body,
                engine::Animator* animator, SkinManager& skins, bool withCrowns) {
    engine::Transform* head = rig.GetBone(engine::HumanBoneName(engine::HumanBone::Head));
    engine::Transform* hip = rig.rootBone();
    skins.skinGroups.clear();
    skins.skinGroups.reserve(kSkinLookCount);
    for (int index = 0; index < kSkinLookCount; ++index) {
        const SkinLook& look = Looks()[static_cast<std::size_t>(index)];
        SkinManager::SkinGroup& group = skins.skinGroups.emplace_back();
        group.skin = static_cast<Skin>(index);
        group.hipTrans = hip;
        group.animator = animator;
        // Turns on the recolouring of the body: each group lists the same renderers with its own
        // material.
        group.changeMaterial = true;
        group.material = Paint(look.body);
        for (engine::MeshRenderer* renderer : body)
            group.renderers.emplace_back(renderer);
        SkinKit kit(rig, group);
        look.dress(kit);
        // The crown stays out of group.objects, which are shown together with the skin; ShowCrown
        // handles it apart. A rig without a head bone still gets its skins, but no crowns.
        if (head && withCrowns)
            group.crown = BuildCrown(*head, look.crownHeight);
        for (const auto& object : group.objects) {
            if (object)
                object->SetActive(false);
        }
    }
}

}  // namespace game
