/*
 * Checks that the skin and backpack a character wears follow what is asked for, on the player in
 * the arena and on the figure in the shop preview. A request reaches the managers either by a
 * direct SetSkin call or by writing the choice into manager->data.user and then dispatching
 * OnChangeSkin. The signal is sent without arguments, so the data has to be written first. Results
 * are read from which objects are active, from currentSkinGroup and from the animators. Two tests
 * build bare humanoid rigs of their own, so that body parts and animation state can be examined
 * apart from the full templates.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/CharacterAnimations.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/BackpackManager.h"
#include "game/arena/PlayerPreview.h"
#include "game/arena/SkinManager.h"
#include "game/arena/templates/CharacterParts.h"
#include "game/arena/templates/CharacterSkins.h"
#include "game/arena/templates/CharacterTemplates.h"
#include "tests/game/arena/PlayerBotFixture.h"

namespace game::testing {
namespace {

using SkinTest = PlayerBotTest;

// The group whose objects are shown, or -1 when none or several are.
int ShownGroup(const SkinManager& skins) {
    int shown = -1;
    for (std::size_t index = 0; index < skins.skinGroups.size(); ++index) {
        const auto& group = skins.skinGroups[index];
        // The first piece speaks for the whole group and the loop below holds the others to it. A
        // group without pieces counts as hidden, and the empty check has to come first because
        // front() on an empty list is undefined.
        const bool visible = !group.objects.empty() && group.objects.front()->activeSelf();
        for (const auto& object : group.objects)
            EXPECT_EQ(object->activeSelf(), visible) << "a group shows or hides all of its pieces";
        if (visible)
            shown = shown < 0 ? static_cast<int>(index) : -2;
    }
    return shown;
}

// Expects one group per skin, with a skin's number equal to its group's index. Whatever has no
// look of its own falls back to group 0.
TEST_F(SkinTest, EverySkinHasItsOwnLookAndAMissingSkinShowsTheFirst) {
    SkinManager& skins = *player->skinManager;
    ASSERT_EQ(skins.skinGroups.size(), static_cast<std::size_t>(kSkinLookCount));
    struct Case {
        Skin asked;
        int shown;
    };
    // Each case starts from the state the last one left. Skin17 comes just before None, so the
    // fall back to group 0 is a visible change from 17 to 0 and not a group that happened to be
    // showing already.
    for (const Case& test : {Case{Skin::Skin5, 5}, Case{Skin::Skin17, 17}, Case{Skin::None, 0},
                             Case{static_cast<Skin>(40), 0}, Case{Skin::Default, 0}}) {
        SCOPED_TRACE(static_cast<int>(test.asked));
        skins.SetSkin(test.asked, false);
        EXPECT_EQ(ShownGroup(skins), test.shown);
        // currentSkinGroup points at the element inside skinGroups itself, so the addresses are
        // compared rather than the contents.
        EXPECT_EQ(skins.currentSkinGroup, &skins.skinGroups[static_cast<std::size_t>(test.shown)]);
        const auto& group = *skins.currentSkinGroup;
        for (const auto& renderer : group.renderers)
            EXPECT_EQ(renderer->sharedMaterial(), group.material) << "the body takes the skin's color";
    }
    // Clearly different characters: no two skins share a body color and a piece count.
    for (std::size_t first = 0; first < skins.skinGroups.size(); ++first) {
        // Starting at first + 1 compares each pair once and never a group with itself, which would
        // always look alike.
        for (std::size_t second = first + 1; second < skins.skinGroups.size(); ++second) {
            const auto& a = skins.skinGroups[first];
            const auto& b = skins.skinGroups[second];
            // One difference is enough: two skins may share a color if their piece counts differ,
            // or share a count if their colors differ.
            EXPECT_FALSE(a.material->color == b.material->color && a.objects.size() == b.objects.size())
                << first << " and " << second << " look alike";
        }
    }
}

TEST_F(SkinTest, ThePlainBodyCoversEachBonesSolid) {
    engine::GameObject* character = world->CreateGameObject("Plain");
    engine::GameObject* rigObject = engine::BuildHumanoidRig(&character->transform(), {.ragdoll = false});
    auto& rig = *rigObject->GetComponent<engine::CharacterRig>();
    auto material = engine::Material::Create(CharacterParts::Rgb(0x808080));
    std::vector<engine::MeshRenderer*> body = CharacterParts::BuildBody(rig, material);
    // The loop uses one index for both lists, so a missing or extra body part has to stop the test
    // here.
    ASSERT_EQ(body.size(), rig.bones().size());
    for (std::size_t index = 0; index < body.size(); ++index) {
        const engine::RigBone& bone = rig.bones()[index];
        SCOPED_TRACE(bone.name);
        EXPECT_EQ(body[index]->transform().parent(), bone.transform.Get());
        EXPECT_EQ(body[index]->transform().localPosition(), bone.part.center);
        EXPECT_EQ(body[index]->sharedMaterial(), material);
        // The mesh's full size on each axis. The tolerance applies to the length of the difference
        // vector, so an error of 0.012 on all three axes, about 0.021 together, already fails.
        const engine::Vec3 extent = body[index]->mesh()->boundsMax() - body[index]->mesh()->boundsMin();
        EXPECT_NEAR(engine::Vector3::Distance(extent, bone.part.size), 0, 0.02f);
    }
}

TEST_F(SkinTest, ASkinChangeCarriesTheAnimationStateToTheNewGroupsAnimator) {
    engine::GameObject* character = world->CreateGameObject("Two Rigs");
    auto* skins = character->AddComponent<SkinManager>();
    // Both groups are added before the first SetSkin, because currentSkinGroup points at an
    // element of skinGroups and growing the list later could move the elements away from it.
    for (int index = 0; index < 2; ++index) {
        engine::GameObject* rig = engine::BuildHumanoidRig(&character->transform(), {.ragdoll = false});
        SkinManager::SkinGroup group;
        group.skin = static_cast<Skin>(index);
        group.objects.emplace_back(rig);
        group.animator = rig->GetComponent<engine::Animator>();
        skins->skinGroups.push_back(group);
    }
    // The second argument tells a first skin (true) from a change of skin (false). Only a change
    // hands the old animator's values on to the new one.
    skins->SetSkin(Skin::Default, true);
    engine::Animator& first = *skins->skinGroups[0].animator;
    engine::Animator& second = *skins->skinGroups[1].animator;
    first.SetFloat("Speed", 0.7f);
    first.SetFloat("RandomPose", 3);
    first.SetFloat("Dancing", 5);

    skins->SetSkin(Skin::Skin1, false);
    EXPECT_FLOAT_EQ(second.GetFloat("Speed"), 0.7f) << "a change mid-run keeps running";
    EXPECT_FLOAT_EQ(second.GetFloat("RandomPose"), 3);
    EXPECT_FLOAT_EQ(second.GetFloat("Dancing"), 5);
    EXPECT_FALSE(skins->skinGroups[0].objects[0]->activeSelf());

    // Both animators hold a Speed of 0.7 and a Dancing of 5 by now: the second was given them and
    // the first was set to them earlier. Reading 0 therefore shows that nothing was carried over
    // and that the old values were cleared too.
    skins->SetSkin(Skin::Default, true);
    EXPECT_FLOAT_EQ(first.GetFloat("Speed"), 0) << "a first skin starts from rest";
    EXPECT_FLOAT_EQ(first.GetFloat("Dancing"), 0);
}

TEST_F(SkinTest, OnlyTheNewestPlayerCharacterFollowsTheShopsSkinChanges) {
    engine::GameObject* older = world->Instantiate(PlayerTemplate());
    engine::GameObject* newer = world->Instantiate(PlayerTemplate());
    auto* olderSkins = older->GetComponent<SkinManager>();
    auto* newerSkins = newer->GetComponent<SkinManager>();
    // Read from the older character instead of assumed, so the test holds whichever skin a new
    // player starts with.
    const Skin before = olderSkins->currentSkinGroup->skin;

    manager->data.user.currentSkin1 = Skin::Skin7;
    manager->data.user.currentBackpack = BACKPACK::BACKPACK2;
    EventGlobalManager::Instance()->OnChangeSkin.Dispatch();
    EXPECT_EQ(newerSkins->currentSkinGroup->skin, Skin::Skin7);
    EXPECT_EQ(olderSkins->currentSkinGroup->skin, before);
    // The older character's backpack still changes on the same dispatch that its skin ignores, so
    // the takeover must drop a single listener and not clear the whole signal.
    EXPECT_TRUE(older->GetComponent<BackpackManager>()->backpacks[1].model->activeSelf())
        << "a new player takes over the skin changes without cutting off the other listeners";
}

TEST_F(SkinTest, TheWornBackpackShowsAndFollowsChanges) {
    auto* backpacks = player->GetComponent<BackpackManager>();
    ASSERT_EQ(backpacks->backpacks.size(), 8u);
    // Gathers every visible model, so a backpack left showing after a change makes the list too
    // long and fails the comparison.
    auto shown = [&] {
        std::vector<BACKPACK> visible;
        for (const auto& entry : backpacks->backpacks) {
            if (entry.model->activeSelf())
                visible.push_back(entry.id);
        }
        return visible;
    };
    EXPECT_TRUE(shown().empty()) << "a new player wears none";
    manager->data.user.currentBackpack = BACKPACK::BACKPACK3;
    EventGlobalManager::Instance()->OnChangeSkin.Dispatch();
    EXPECT_EQ(shown(), std::vector<BACKPACK>{BACKPACK::BACKPACK3});
    manager->data.user.currentBackpack = BACKPACK::NONE;
    EventGlobalManager::Instance()->OnChangeSkin.Dispatch();
    EXPECT_TRUE(shown().empty());

    backpacks->SetEnabled(false);
    manager->data.user.currentBackpack = BACKPACK::BACKPACK8;
    EventGlobalManager::Instance()->OnChangeSkin.Dispatch();
    EXPECT_TRUE(shown().empty()) << "a disabled manager no longer listens";
    // No dispatch follows here. BACKPACK8 was chosen while the manager was disabled, so enabling
    // has to read the user data again by itself.
    backpacks->SetEnabled(true);
    EXPECT_EQ(shown(), std::vector<BACKPACK>{BACKPACK::BACKPACK8}) << "enabling shows the worn one again";
}

TEST_F(SkinTest, TheShopPreviewShowsTheSkinAskedForAndDancesOnRequest) {
    engine::GameObject* figure = world->Instantiate(PreviewTemplate());
    auto* preview = figure->GetComponent<PlayerPreview>();
    ASSERT_NE(preview, nullptr);
    preview->SetSkin(Skin::Skin12);
    EXPECT_EQ(preview->skinManager->currentSkinGroup->skin, Skin::Skin12);
    // The animator's state is read after frames have passed, here and after each request below,
    // since a new state shows once the animator has updated.
    Frames(2);
    preview->Dance();
    Frames(1);
    EXPECT_TRUE(preview->skinManager->animator()->GetCurrentAnimatorStateInfo().IsName("Salsa Dancing"));
    preview->Idle();
    Frames(1);
    EXPECT_TRUE(preview->skinManager->animator()->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(player->skinManager->currentSkinGroup->skin, manager->data.user.currentSkin1)
        << "the preview leaves the player's own skin alone";
}

}  // namespace
}  // namespace game::testing
