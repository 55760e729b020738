/*
 * Supplies the recipes from which the race makes its characters. Both start from the arena's
 * shared character builders and add a name tag above the head and the component that runs the
 * racer. The returned templates build nothing until they are called, and each call yields a
 * separate character.
 */
#include "game/colorrace/ColorRaceTemplates.h"

#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/BotHead.h"
#include "game/arena/Name.h"
#include "game/arena/SkinManager.h"
#include "game/arena/templates/CharacterParts.h"
#include "game/arena/templates/CharacterTemplates.h"
#include "game/colorrace/ColorRaceBot.h"
#include "game/colorrace/ColorRaceBotName.h"
#include "game/colorrace/ColorRacePlayer.h"

namespace game {

namespace {

const engine::Vec3 kNameOffset{0, 0.62f, 0};

// Marks the object and all its present descendants. Children attached afterwards keep their own
// layer and tag, so call it once the hierarchy is complete.
void SetLayerAndTag(engine::GameObject& object, int layer, const char* tag) {
    object.layer = layer;
    object.tag = tag;
    for (engine::Transform* child : object.transform().children())
        SetLayerAndTag(child->gameObject(), layer, tag);
}

// Hangs a label above the head of a rig with default proportions. Tag can be any component with an
// offset field that takes a vector.
template <typename Tag>
Tag* AddNameTag(engine::GameObject& root) {
    engine::GameObject* holder = root.world().CreateGameObject("Name", &root.transform());
    holder->transform().SetLocalPosition(engine::Vec3(0, engine::HumanoidProportions{}.Height(), 0) +
                                         kNameOffset);
    auto* tag = holder->AddComponent<Tag>();
    tag->offset = kNameOffset;
    return tag;
}

}  // namespace

engine::Template ColorRacePlayerTemplate() {
    return SideModePlayerTemplate([](const SideModeCharacter& character) {
        // Without an arena player to follow, the tag rides on the racer at head height.
        Name* name = AddNameTag<Name>(*character.root);
        name->isPlayer = true;
        name->color = CharacterParts::Rgb(0xFFE66D);
        // The references are filled in after AddComponent, so ColorRacePlayer::Awake must not rely
        // on skinManager or confettiFx; it reads neither.
        auto* racer = character.root->AddComponent<ColorRacePlayer>();
        racer->skinManager = character.skinManager;
        racer->confettiFx = character.confetti;
    });
}

engine::Template ColorRaceBotTemplate() {
    return [](engine::Transform* parent) -> engine::GameObject* {
        CharacterBuild parts = BuildCharacter(parent, "ColorRaceBot", false, true);
        engine::GameObject& root = *parts.root;
        // A rig without a head bone still gives a working bot object, just without a BotHead.
        if (engine::Transform* head = parts.rig->GetBone(engine::HumanBoneName(engine::HumanBone::Head)))
            head->gameObject().AddComponent<BotHead>();
        AddNameTag<ColorRaceBotName>(root);
        // Comes after the name label is attached, so that the label gets the bot's layer and tag
        // too.
        SetLayerAndTag(root, ArenaLayers::kBot, ArenaTags::kBot);
        auto* bot = root.AddComponent<ColorRaceBot>();
        bot->skinManager = parts.skins;
        return &root;
    };
}

}  // namespace game
