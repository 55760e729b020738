/*
 * Builds the backpack models from simple coloured shapes and registers them with a
 * BackpackManager. BuildBackpacks makes one hidden object per look under the back point and passes
 * its transform to that look's builder, which adds the parts through Piece in local coordinates.
 * The order of the builder table decides which BACKPACK value each model gets.
 */
#include "game/arena/templates/CharacterBackpacks.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/arena/BackpackManager.h"
#include "game/arena/templates/CharacterParts.h"

namespace game {

namespace {

using namespace CharacterParts;
using engine::Vec3;

// Backpacks hang behind the back point (local -Z is away from the back).
void SchoolBag(engine::Transform& pack) {
    // The bag is centred at z = -0.09, the pocket and the badge at -0.19: further from the back,
    // so they show on the outer side.
    Piece(pack, "Bag", RoundBox(Vec3(0.36f, 0.4f, 0.18f), 0.07f), Paint(Rgb(0xE63946)), Vec3(0, 0, -0.09f));
    Piece(pack, "Pocket", RoundBox(Vec3(0.26f, 0.16f, 0.06f), 0.04f), Paint(Rgb(0xFFB703)),
          Vec3(0, -0.08f, -0.19f));
    // The flap is 0.01 wider and deeper than the bag, which keeps their faces from coinciding and
    // flickering.
    Piece(pack, "Flap", RoundBox(Vec3(0.37f, 0.12f, 0.19f), 0.05f), Paint(Rgb(0xB5172B)),
          Vec3(0, 0.16f, -0.09f));
    Piece(pack, "Badge", Sphere(0.035f), Paint(Rgb(0xFFFFFF)), Vec3(0.09f, 0.06f, -0.19f));
}

void JetPack(engine::Transform& pack) {
    // side is the sign of x, so each part is made twice: the tanks stand at x = -0.1 (.L) and x =
    // 0.1 (.R).
    for (float side : {-1.0f, 1.0f}) {
        const std::string suffix = side < 0 ? ".L" : ".R";
        Piece(pack, "Tank" + suffix, Cylinder(0.08f, 0.4f), Paint(Rgb(0xC0C7D1)),
              Vec3(0.1f * side, 0, -0.1f));
        Piece(pack, "Nose" + suffix, Cone(0.08f, 0.14f), Paint(Rgb(0xE63946)),
              Vec3(0.1f * side, 0.27f, -0.1f));
        Piece(pack, "Nozzle" + suffix, Cone(0.06f, 0.08f), Paint(Rgb(0x4A4E69)),
              Vec3(0.1f * side, -0.24f, -0.1f), Vec3(180, 0, 0));
        Piece(pack, "Flame" + suffix, Cone(0.045f, 0.16f), Glow(Rgb(0xFF9F1C), 1),
              Vec3(0.1f * side, -0.36f, -0.1f), Vec3(180, 0, 0));
    }
    Piece(pack, "Frame", RoundBox(Vec3(0.3f, 0.1f, 0.06f), 0.02f), Paint(Rgb(0x4A4E69)),
          Vec3(0, 0.05f, -0.03f));
}

void TurtleShell(engine::Transform& pack) {
    Piece(pack, "Shell", Sphere(0.27f), Paint(Rgb(0x2D6A4F)), Vec3(0, -0.02f, -0.06f), Vec3(0),
          Vec3(1, 1.15f, 0.55f));
    const std::array<Vec3, 5> plates{Vec3(0, 0.02f, 0), Vec3(-0.12f, 0.12f, 0), Vec3(0.12f, 0.12f, 0),
                                     Vec3(-0.12f, -0.1f, 0), Vec3(0.12f, -0.1f, 0)};
    for (std::size_t plate = 0; plate < plates.size(); ++plate) {
        const Vec3& place = plates[plate];
        // The plates follow the shell's curve: the middle one, at x = 0, lies at z = -0.2, and the
        // outer ones, 0.12 to either side, at -0.2 + 0.03 = -0.17, nearer the back. The -0.02 in y
        // matches the shell's own centre.
        Piece(pack, "Plate " + std::to_string(plate), Cylinder(0.065f, 0.03f), Paint(Rgb(0x95D5B2)),
              Vec3(place.x, place.y - 0.02f, -0.2f + 0.03f * std::abs(place.x) / 0.12f), Vec3(90, 0, 0));
    }
}

// droop is added to the roll of both segments before side mirrors it. On the .R side, 0 gives 15
// degrees for the wing and -20 for the tip, while -25 gives -10 and -45; the .L side gets the
// opposite signs.
void Wings(engine::Transform& pack, const engine::Color& color, const engine::Color& tip, float droop) {
    for (float side : {-1.0f, 1.0f}) {
        const std::string suffix = side < 0 ? ".L" : ".R";
        Piece(pack, "Wing" + suffix, RoundBox(Vec3(0.42f, 0.2f, 0.04f), 0.06f), Paint(color),
              Vec3(0.24f * side, 0.1f, -0.08f), Vec3(0, -20 * side, (15 + droop) * side));
        Piece(pack, "Wing Tip" + suffix, RoundBox(Vec3(0.3f, 0.14f, 0.045f), 0.05f), Paint(tip),
              Vec3(0.4f * side, -0.02f, -0.12f), Vec3(0, -25 * side, (-20 + droop) * side));
    }
}

void AngelWings(engine::Transform& pack) {
    Wings(pack, Rgb(0xFFFFFF), Rgb(0xDDEEFF), 0);
}

void BatWings(engine::Transform& pack) {
    Wings(pack, Rgb(0x3C096C), Rgb(0x7B2CBF), -25);
}

void TeddyBear(engine::Transform& pack) {
    const engine::Color fur = Rgb(0xB07D4F);
    Piece(pack, "Body", Sphere(0.16f), Paint(fur), Vec3(0, -0.08f, -0.14f), Vec3(0), Vec3(1, 1.1f, 0.85f));
    Piece(pack, "Head", Sphere(0.12f), Paint(fur), Vec3(0, 0.18f, -0.16f));
    for (float side : {-1.0f, 1.0f}) {
        const std::string suffix = side < 0 ? ".L" : ".R";
        Piece(pack, "Ear" + suffix, Sphere(0.05f), Paint(fur), Vec3(0.09f * side, 0.28f, -0.16f));
        // Eyes and muzzle lie at z = -0.27, beyond the head's centre at -0.16, so the bear looks
        // away from the wearer.
        Piece(pack, "Eye" + suffix, Sphere(0.018f), Paint(Rgb(0x1E1E28)), Vec3(0.04f * side, 0.2f, -0.27f));
        Piece(pack, "Paw" + suffix, Sphere(0.055f), Paint(fur), Vec3(0.15f * side, 0, -0.2f));
    }
    Piece(pack, "Muzzle", Sphere(0.045f), Paint(Rgb(0xF1D3B3)), Vec3(0, 0.15f, -0.27f));
    Piece(pack, "Bow", Cone(0.05f, 0.08f), Paint(Rgb(0xE63946)), Vec3(0, 0.07f, -0.26f), Vec3(0, 0, 90));
}

void Guitar(engine::Transform& pack) {
    // Shared by body, neck and head so that they stay in line. It turns each part about its own
    // centre only, so the positions must follow the slant themselves: the neck at x = -0.14, the
    // head further up at -0.24.
    const engine::Vec3 tilt(0, 0, 25);
    Piece(pack, "Body Low", Sphere(0.16f), Paint(Rgb(0xFF7B00)), Vec3(0.05f, -0.16f, -0.08f), tilt,
          Vec3(1, 1, 0.35f));
    Piece(pack, "Body High", Sphere(0.12f), Paint(Rgb(0xFF7B00)), Vec3(-0.03f, 0.02f, -0.08f), tilt,
          Vec3(1, 1, 0.35f));
    Piece(pack, "Hole", Cylinder(0.045f, 0.01f), Paint(Rgb(0x3B2414)), Vec3(0.02f, -0.08f, -0.14f),
          Vec3(90, 0, 25));
    Piece(pack, "Neck", Box(Vec3(0.05f, 0.42f, 0.03f)), Paint(Rgb(0x6F4518)), Vec3(-0.14f, 0.28f, -0.09f),
          tilt);
    Piece(pack, "Head", RoundBox(Vec3(0.08f, 0.12f, 0.035f), 0.01f), Paint(Rgb(0x3B2414)),
          Vec3(-0.24f, 0.5f, -0.09f), tilt);
}

void FishBowl(engine::Transform& pack) {
    // The fish lies inside this sphere, so the water needs the Glass material; an opaque one would
    // hide it.
    Piece(pack, "Water", Sphere(0.2f), Glass(Rgb(0x7AD7F0, 0.45f)), Vec3(0, 0, -0.16f));
    Piece(pack, "Rim", Cylinder(0.1f, 0.04f), Paint(Rgb(0xDDEEFF)), Vec3(0, 0.19f, -0.16f));
    Piece(pack, "Fish", Sphere(0.055f), Paint(Rgb(0xFF7B00)), Vec3(0.03f, -0.02f, -0.16f), Vec3(0),
          Vec3(1.4f, 1, 0.6f));
    Piece(pack, "Fin", Cone(0.035f, 0.06f), Paint(Rgb(0xFF7B00)), Vec3(-0.06f, -0.02f, -0.16f),
          Vec3(0, 0, 90));
    Piece(pack, "Sand", Sphere(0.12f), Paint(Rgb(0xF4D58D)), Vec3(0, -0.15f, -0.16f), Vec3(0),
          Vec3(1, 0.3f, 1));
    Piece(pack, "Strap", Box(Vec3(0.3f, 0.04f, 0.05f)), Paint(Rgb(0x4A4E69)), Vec3(0, 0.02f, -0.02f));
}

}  // namespace

void BuildBackpacks(engine::Transform& backPoint, BackpackManager& manager) {
    using Builder = void (*)(engine::Transform&);
    // The index into this table is later cast to BACKPACK, so the entries must keep that enum's
    // order. A table shorter than kBackpackLookCount would still compile, but its last entries
    // would be null pointers that the loop calls.
    static constexpr std::array<Builder, kBackpackLookCount> kBuilders{
        SchoolBag, JetPack, TurtleShell, AngelWings, BatWings, TeddyBear, Guitar, FishBowl};
    manager.backpacks.clear();
    for (int index = 0; index < kBackpackLookCount; ++index) {
        engine::GameObject* model = backPoint.gameObject().world().CreateGameObject(
            "Backpack " + std::to_string(index + 1), &backPoint);
        kBuilders[static_cast<std::size_t>(index)](model->transform());
        model->SetActive(false);
        manager.backpacks.push_back({static_cast<BACKPACK>(index), model});
    }
}

}  // namespace game
