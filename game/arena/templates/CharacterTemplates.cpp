/*
 * Assembles the game's characters in code: a shared builder makes the root, rig, skins and
 * optional physics, and the templates add what sets the arena player, bot, side mode player and
 * preview figure apart. Calling a template builds a new character under the given parent and
 * returns its root. The builder hands back pointers that the templates use to hang gear on bones
 * and to fill the fields of the behaviour components. Order matters: layer and tag are stamped on
 * the objects that exist at that moment, so gear, name tags and effects added later are not
 * reached.
 */
#include "game/arena/templates/CharacterTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterAnimations.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DrawDeform.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/BackpackManager.h"
#include "game/arena/Bot.h"
#include "game/arena/BotHead.h"
#include "game/arena/EdgeCue.h"
#include "game/arena/LandingSquash.h"
#include "game/arena/Name.h"
#include "game/arena/Player.h"
#include "game/arena/PlayerHead.h"
#include "game/arena/PlayerPreview.h"
#include "game/arena/RagDollController.h"
#include "game/arena/Scanner.h"
#include "game/arena/SkinManager.h"
#include "game/arena/templates/CharacterBackpacks.h"
#include "game/arena/templates/CharacterEffects.h"
#include "game/arena/templates/CharacterGear.h"
#include "game/arena/templates/CharacterParts.h"
#include "game/arena/templates/CharacterSkins.h"

namespace game {

namespace {

using engine::Vec3;

// The body that carries a standing character: a capsule from the soles to
// the top of the head, heavy enough that a charge or a hop has weight.
constexpr float kBodyRadius = 0.26f;  // slips through the gaps between platforms instead of wedging
// Set on the root body alone; the limbs get their masses from the rig, scaled by the factor below.
constexpr float kBodyMass = 20;
// The limp limbs weigh more than the rig's own masses, so that a charge
// (strength 3 x speed + 5 on every limb) throws a bot a few metres, off its
// platform, rather than across the whole arena.
constexpr float kLimbMassScale = 3;
constexpr float kShadowRadius = 0.5f;
// Used both for the tag's starting position and for Name's own offset, so the two agree.
const Vec3 kNameOffset{0, 0.62f, 0};

// Walks down from the object through its children, so it covers the whole hierarchy as it stands
// at the call. A null tag is passed down too and leaves the existing tags alone, while the layer
// is always overwritten.
void SetLayerAndTag(engine::GameObject& object, int layer, const char* tag) {
    object.layer = layer;
    if (tag)
        object.tag = tag;
    for (engine::Transform* child : object.transform().children())
        SetLayerAndTag(child->gameObject(), layer, tag);
}

Name* AddName(engine::GameObject& root, bool isPlayer) {
    engine::GameObject* tag = root.world().CreateGameObject("Name", &root.transform());
    // Local to the root, whose origin is at the soles: the rig's height plus 0.62 puts the tag
    // above the head.
    tag->transform().SetLocalPosition(Vec3(0, engine::HumanoidProportions{}.Height(), 0) + kNameOffset);
    auto* name = tag->AddComponent<Name>();
    name->isPlayer = isPlayer;
    name->offset = kNameOffset;
    if (isPlayer)
        name->color = CharacterParts::Rgb(0xFFE66D);
    return name;
}

// The result can be null, so callers test it before adding a component to the head.
engine::Transform* HeadOf(const CharacterBuild& parts) {
    return parts.rig->GetBone(engine::HumanBoneName(engine::HumanBone::Head));
}

BackpackManager* AddBackpacks(const CharacterBuild& parts) {
    auto* backpacks = parts.root->AddComponent<BackpackManager>();
    // Without a back point the manager is still added and returned, but no backpacks are built for
    // it.
    if (engine::Transform* back = parts.rig->GetAttachment(engine::RigPoint::Back))
        BuildBackpacks(*back, *backpacks);
    return backpacks;
}

// The red ring under the player's feet that pulses near an edge.
void AddEdgeCue(engine::GameObject& root) {
    engine::GameObject* ring = root.world().CreateGameObject("EdgeCue", &root.transform());
    ring->transform().SetLocalPosition({0, 0.04f, 0});
    // Starts with alpha 0, so the ring is fully transparent until its colour is changed.
    auto material = engine::Material::Create(engine::Color(1.0f, 0.23f, 0.19f, 0), "edge cue");
    material->unlit = true;
    material->transparent = true;
    material->fog = false;
    auto* renderer =
        ring->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Cylinder(0.95f, 0.02f, 24), material);
    ring->SetActive(false);
    // The component goes on the root and not on the ring, because the ring object has just been
    // switched off and must be switched on from outside.
    root.AddComponent<EdgeCue>()->ring = renderer;
}

}  // namespace

CharacterBuild BuildCharacter(engine::Transform* parent, const char* name, bool isPlayer, bool physical,
                              std::shared_ptr<const engine::AnimatorController> controller) {
    // Without a parent the character is created in the current world.
    engine::World& world = parent ? parent->gameObject().world() : engine::World::Current();
    CharacterBuild parts;
    parts.root = world.CreateGameObject(name, parent);
    engine::GameObject& root = *parts.root;

    if (physical) {
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetMass(kBodyMass);
        body->SetFreezeRotation(true);
        auto* capsule = root.AddComponent<engine::CapsuleCollider>();
        const float height = engine::HumanoidProportions{}.Height();
        capsule->SetRadius(kBodyRadius);
        capsule->SetHeight(height);
        // The centre sits at half the height so that the capsule's lower end meets the root's
        // origin: a height of 1.8 would give a centre at 0.9 and a span from 0 to 1.8.
        capsule->SetCenter(Vec3(0, 0.5f * height, 0));
    }

    engine::HumanoidRigOptions options;
    options.ragdoll = physical;
    options.controller = std::move(controller);
    engine::GameObject* rigObject = engine::BuildHumanoidRig(&root.transform(), options);
    parts.rig = rigObject->GetComponent<engine::CharacterRig>();
    // The search starts at the rig object, below the root, so the carrying body keeps its mass of
    // 20. A limb of mass 2 becomes 6.
    for (engine::Rigidbody* limb : rigObject->GetComponentsInChildren<engine::Rigidbody>(true))
        limb->SetMass(limb->mass() * kLimbMassScale);
    parts.animator = rigObject->GetComponent<engine::Animator>();

    std::vector<engine::MeshRenderer*> body =
        CharacterParts::BuildBody(*parts.rig, CharacterParts::Paint(CharacterParts::Rgb(0xFFFFFF)));
    parts.skins = root.AddComponent<SkinManager>();
    parts.skins->isPlayer = isPlayer;
    // The same flag that marks the skin manager as the player's also asks for the crowns, so a
    // character built with isPlayer false gets none.
    BuildSkins(*parts.rig, body, parts.animator, *parts.skins, isPlayer);

    // This waits until the skins exist, because the ragdoll switch needs the skin manager, and it
    // relies on the root body added in the first physical block.
    if (physical) {
        engine::GameObject* shadow = world.CreateGameObject("Shadow", &root.transform());
        shadow->AddComponent<engine::BlobShadow>()->radius = kShadowRadius;
        auto* ragdoll = root.AddComponent<RagDollController>();
        ragdoll->skinManager = parts.skins;
        ragdoll->fakeShadow = shadow;
        auto* squash = root.AddComponent<LandingSquash>();
        squash->deform = root.AddComponent<engine::DrawDeform>();
        // Looks on the root itself, so it finds the carrying body and not one of the limbs.
        squash->body = root.GetComponent<engine::Rigidbody>();
    }
    return parts;
}

engine::Template PlayerTemplate() {
    return [](engine::Transform* parent) -> engine::GameObject* {
        CharacterBuild parts = BuildCharacter(parent, "Player", true, true);
        engine::GameObject& root = *parts.root;
        if (engine::Transform* head = HeadOf(parts))
            head->gameObject().AddComponent<PlayerHead>();
        // The null tag keeps the children's tags as they are, and the next line tags the root
        // alone. A bot, by contrast, has its tag put on every limb.
        SetLayerAndTag(root, ArenaLayers::kPlayer, nullptr);
        root.tag = ArenaTags::kPlayer;

        AddBackpacks(parts);
        if (engine::Transform* back = parts.rig->GetAttachment(engine::RigPoint::Back))
            BuildGrabPack(*back);
        Scanner* scanner = BuildScanner(root.transform());
        Name* name = AddName(root, true);
        // The tag shows when the match starts.
        name->gameObject().SetActive(false);

        auto* player = root.AddComponent<Player>();
        player->skinManager = parts.skins;
        player->scanner = scanner;
        player->nickName = name;
        player->confettiFx = AddConfetti(root.transform());
        player->buffFx = AddGrowthGlow(root.transform());
        AddEdgeCue(root);
        // The reference is to the object in the world, not to the local build record, so its
        // address stays good after the function returns.
        return &root;
    };
}

engine::Template BotTemplate() {
    return [](engine::Transform* parent) -> engine::GameObject* {
        CharacterBuild parts = BuildCharacter(parent, "Bot", false, true);
        engine::GameObject& root = *parts.root;
        if (engine::Transform* head = HeadOf(parts))
            head->gameObject().AddComponent<BotHead>();
        // The player's charge finds the bot through its root or any limb.
        SetLayerAndTag(root, ArenaLayers::kBot, ArenaTags::kBot);

        auto* flash = root.AddComponent<engine::HighlightEffect>();
        auto* bot = root.AddComponent<Bot>();
        bot->skinManager = parts.skins;
        bot->flashEffect = flash;
        // Added after the layer walk, so the tag object is not given the bot's layer and tag by
        // it.
        bot->nickName = AddName(root, false);
        bot->hitFx = HitSparkTemplate();
        bot->deathFx = DeathPuffTemplate();
        return &root;
    };
}

// The callback is copied into the template and runs once for each character built. It may be
// empty, in which case the character is returned without a mode's behaviour.
engine::Template SideModePlayerTemplate(std::function<void(const SideModeCharacter&)> finish) {
    return [finish](engine::Transform* parent) -> engine::GameObject* {
        CharacterBuild parts = BuildCharacter(parent, "Player", true, true);
        engine::GameObject& root = *parts.root;
        SetLayerAndTag(root, ArenaLayers::kPlayer, nullptr);
        root.tag = ArenaTags::kPlayer;
        AddBackpacks(parts);
        // This record lives only until the function returns, so the callback must copy the
        // pointers it wants to keep and not hold on to the reference.
        SideModeCharacter character{&root, parts.skins, AddConfetti(root.transform())};
        if (finish)
            finish(character);
        return &root;
    };
}

engine::Template PreviewTemplate() {
    return [](engine::Transform* parent) -> engine::GameObject* {
        // Both flags are false: no crowns are built, and the capsule, ragdoll switch, shadow and
        // landing squash are left out. The figure gets its own animator controller instead of the
        // default null.
        CharacterBuild parts =
            BuildCharacter(parent, "Player Preview", false, false, engine::PreviewAnimatorController());
        AddBackpacks(parts);
        auto* preview = parts.root->AddComponent<PlayerPreview>();
        preview->skinManager = parts.skins;
        return parts.root;
    };
}

}  // namespace game
