/*
 * Assembles the player's slam gear from rigs, colliders and shared pieces. BuildGrabPack hangs a
 * holder on the back point, grows the arm rig under it and dresses the rig's bones with a body,
 * claw tips, a lamp and two tentacle rigs. BuildScanner makes a trigger box ahead of the player
 * and a flat marker with the same footprint, both from the zone constants below. Each hands its
 * visible part to the component it returns through that component's graphic field.
 */
#include "game/arena/templates/CharacterGear.h"

#include <string>

#include "engine/anim/CharacterRig.h"
#include "engine/anim/GrabPackRig.h"
#include "engine/anim/TentacleRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/GrabPack.h"
#include "game/arena/Scanner.h"
#include "game/arena/Tentacle.h"
#include "game/arena/templates/CharacterParts.h"

namespace game {

namespace {

using namespace CharacterParts;
using engine::Vec3;

// The zone the slam covers, in the player's frame (it faces +Z): the claws
// come down about a metre ahead.
const Vec3 kZoneCenter{0, 0.6f, 1.35f};
// Around the center this spans x -1.15 to 1.15, y -0.2 to 1.4 and z 0.3 to 2.4. The floor marker
// takes its width and depth from here, so a new size changes both.
const Vec3 kZoneSize{2.3f, 1.6f, 2.1f};
// Holds the marker just above the floor so the two surfaces do not flicker through each other.
constexpr float kMarkerLift = 0.03f;
constexpr float kMarkerEdge = 0.06f;

}  // namespace

GrabPack* BuildGrabPack(engine::Transform& backPoint) {
    engine::World& world = backPoint.gameObject().world();
    engine::GameObject* holder = world.CreateGameObject("GrabPack", &backPoint);
    auto* pack = holder->AddComponent<GrabPack>();

    engine::GameObject* graphic = engine::BuildGrabPackRig(&holder->transform());
    // Set before the rig lookup, so the pack has its graphic even if no rig is found and the
    // dressing is skipped.
    pack->graphic = graphic;
    if (auto* rig = graphic->GetComponent<engine::CharacterRig>()) {
        BuildBody(*rig, Paint(Rgb(0x3A0CA3)));
        for (const char* claw : {"Claw.L", "Claw.R"}) {
            if (engine::Transform* bone = rig->GetBone(claw)) {
                Piece(*bone, std::string(claw) + " Tip", Cone(0.06f, 0.14f), Glow(Rgb(0xF72585), 0.7f),
                      Vec3(0, 0.2f, 0));
            }
        }
        if (engine::Transform* body = rig->GetBone("Pack")) {
            Piece(*body, "Lamp", Sphere(0.05f), Glow(Rgb(0x4CC9F0), 0.9f), Vec3(0, 0.12f, -0.12f));
            // The side sign mirrors the pair: -1 gives x -0.12 with a z turn of 25, and 1 gives x
            // 0.12 with -25. Being children of the Pack bone, the mounts follow its motion.
            for (float side : {-1.0f, 1.0f}) {
                engine::GameObject* mount =
                    world.CreateGameObject(side < 0 ? "Tentacle.L" : "Tentacle.R", body);
                mount->transform().SetLocalPosition(Vec3(0.12f * side, -0.1f, -0.1f));
                mount->transform().SetLocalEulerAngles(Vec3(-30, 0, -25 * side));
                engine::GameObject* tentacle = engine::BuildTentacleRig(&mount->transform(), 0.45f, 0.035f);
                if (auto* tentacleRig = tentacle->GetComponent<engine::CharacterRig>())
                    BuildBody(*tentacleRig, Paint(Rgb(0x7209B7)));
                tentacle->AddComponent<Tentacle>();
            }
        }
    }
    return pack;
}

Scanner* BuildScanner(engine::Transform& player) {
    engine::World& world = player.gameObject().world();
    engine::GameObject* zone = world.CreateGameObject("Scanner", &player);
    zone->tag = "Scanner";
    // Its own kinematic body: the trigger reports to the zone, not to the player.
    zone->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter(kZoneCenter);
    box->SetSize(kZoneSize);
    auto* scanner = zone->AddComponent<Scanner>();

    engine::GameObject* marker = world.CreateGameObject("Zone Marker", &zone->transform());
    // Sits under the middle of the trigger box, at (0, 0.03, 1.35), so the pieces below can be
    // placed symmetrically around zero.
    marker->transform().SetLocalPosition(Vec3(kZoneCenter.x, kMarkerLift, kZoneCenter.z));
    Piece(marker->transform(), "Floor", Plane(kZoneSize.x, kZoneSize.z), Glass(Rgb(0xF72585, 0.22f)),
          Vec3(0));
    const float halfX = 0.5f * kZoneSize.x;
    const float halfZ = 0.5f * kZoneSize.z;
    // The strips lie on the borders, at z 1.05 and -1.05 and x 1.15 and -1.15, raised by half
    // their 0.02 thickness to rest on the floor plane.
    Piece(marker->transform(), "Edge Front", Box(Vec3(kZoneSize.x, 0.02f, kMarkerEdge)),
          Glow(Rgb(0xF72585), 0.8f), Vec3(0, 0.01f, halfZ));
    Piece(marker->transform(), "Edge Back", Box(Vec3(kZoneSize.x, 0.02f, kMarkerEdge)),
          Glow(Rgb(0xF72585), 0.8f), Vec3(0, 0.01f, -halfZ));
    Piece(marker->transform(), "Edge Left", Box(Vec3(kMarkerEdge, 0.02f, kZoneSize.z)),
          Glow(Rgb(0xF72585), 0.8f), Vec3(-halfX, 0.01f, 0));
    Piece(marker->transform(), "Edge Right", Box(Vec3(kMarkerEdge, 0.02f, kZoneSize.z)),
          Glow(Rgb(0xF72585), 0.8f), Vec3(halfX, 0.01f, 0));
    scanner->graphic = marker;
    return scanner;
}

}  // namespace game
