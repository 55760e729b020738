// What the hierarchy remembers between reads (world poses, the active state,
// component lookups) must always equal what a fresh computation gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A three-level chain plus a spare parent to move things under.
struct Chain {
    // Every node gets its own offset, turn or scale, so a level missed while recomputing shows up
    // in the leaf's world pose. Two chains built in one world start out with identical values.
    explicit Chain(World& world) {
        spare = &world.CreateGameObject("spare")->transform();
        top = &world.CreateGameObject("top")->transform();
        middle = &world.CreateGameObject("middle", top)->transform();
        leaf = &world.CreateGameObject("leaf", middle)->transform();
        spare->SetLocalPosition({-2, 4, 1});
        spare->SetLocalEulerAngles({0, 45, 10});
        top->SetLocalPosition({1, 2, 3});
        top->SetLocalEulerAngles({0, 30, 0});
        top->SetLocalScale({2, 1, 0.5f});
        middle->SetLocalPosition({0.5f, 0, -1});
        middle->SetLocalEulerAngles({15, 0, 5});
        leaf->SetLocalPosition({0, 1.25f, 0.75f});
        leaf->SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    // The results are dropped on purpose: asking once gives each node a world pose to remember,
    // which a later change above it must then invalidate. The spare parent is not read here.
    void ReadAll() const {
        for (const Transform* node : {top, middle, leaf}) {
            node->position();
            node->rotation();
            node->lossyScale();
            node->localToWorldMatrix();
        }
    }
    Transform* spare;
    Transform* top;
    Transform* middle;
    Transform* leaf;
};

// Compares with plain equality and no tolerance. Both chains go through the same operations on the
// same inputs, so even a rounding difference would mean that a remembered value was used where a
// new one was due.
void ExpectSameBits(const Transform& kept, const Transform& fresh) {
    EXPECT_EQ(kept.position(), fresh.position());
    EXPECT_EQ(kept.rotation(), fresh.rotation());
    EXPECT_EQ(kept.lossyScale(), fresh.lossyScale());
    EXPECT_EQ(kept.localToWorldMatrix(), fresh.localToWorldMatrix());
    EXPECT_EQ(kept.forward(), fresh.forward());
}

TEST(HierarchyCache, KeptWorldPosesFollowEveryChangeAboveThem) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    // Each change reaches its nodes only through the chain it is given, so the same function can
    // be run on both chains of a case.
    const Case cases[] = {
        {"top moved",
         [](Chain& c) {
             c.top->SetLocalPosition({7, 0, 0});
         }},
        {"top turned", [](Chain& c) { c.top->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        {"top scaled",
         [](Chain& c) {
             c.top->SetLocalScale({3, 3, 3});
         }},
        {"middle placed in world",
         [](Chain& c) {
             c.middle->SetPosition({4, 4, 4});
         }},
        {"middle turned in world", [](Chain& c) { c.middle->SetRotation(Quaternion::Euler(20, 0, 0)); }},
        {"middle euler",
         [](Chain& c) {
             c.middle->SetLocalEulerAngles({0, 0, 60});
         }},
        {"middle moved under spare", [](Chain& c) { c.middle->SetParent(c.spare, true); }},
        {"middle moved under spare, local kept", [](Chain& c) { c.middle->SetParent(c.spare, false); }},
        {"middle made a root", [](Chain& c) { c.middle->SetParent(nullptr); }},
        {"spare moved after taking middle",
         [](Chain& c) {
             c.middle->SetParent(c.spare);
             // Asks for the pose under the new parent before that parent moves, so the move has to
             // reach a child that was taken over, not only children made there.
             c.middle->position();
             c.spare->SetLocalPosition({0, -3, 0});
         }},
        {"leaf itself moved",
         [](Chain& c) {
             c.leaf->Translate({1, 0, 0});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        World world;
        // Only the first chain has all its poses read before the change. The second takes the same
        // change without that warm-up and serves as the reference.
        Chain kept(world);
        Chain fresh(world);
        kept.ReadAll();
        test.change(kept);
        test.change(fresh);
        // The leaf goes first, so it has to notice a change further up before these checks have
        // read the middle node again.
        ExpectSameBits(*kept.leaf, *fresh.leaf);
        ExpectSameBits(*kept.middle, *fresh.middle);
    }
}

TEST(HierarchyCache, ActiveInHierarchyFollowsParentsAndReparenting) {
    World world;
    GameObject* root = world.CreateGameObject("root");
    GameObject* panel = world.CreateGameObject("panel", &root->transform());
    GameObject* button = world.CreateGameObject("button", &panel->transform());
    GameObject* hidden = world.CreateGameObject("hidden");
    hidden->SetActive(false);

    root->SetActive(false);
    EXPECT_FALSE(button->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(button->activeInHierarchy());
    // The panel goes off before the root is switched off and on, so turning the root back on must
    // not switch on everything below it.
    panel->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(button->activeInHierarchy()) << "the panel itself is still off";
    panel->SetActive(true);
    // No active flag changes here: the button turns inactive purely because its new parent is.
    button->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(button->activeInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(button->activeInHierarchy());
    button->transform().SetParent(&panel->transform());
    panel->SetActive(false);
    EXPECT_FALSE(button->activeInHierarchy());
    // The button's own flag was never touched; only its ancestors decided the results above.
    EXPECT_TRUE(button->activeSelf());
}

// Two distinct types with the same base, so a lookup by Component can match either while a lookup
// by exact type matches one.
struct Marker : Component {};
struct OtherMarker : Component {};

TEST(HierarchyCache, ComponentLookupsSeeAddedAndRemovedComponents) {
    World world;
    GameObject* object = world.CreateGameObject("object");
    // Asked before any marker exists, so that an empty answer is there to be remembered.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    Marker* first = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first) << "a lookup that found nothing is asked again";
    EXPECT_EQ(object->GetComponent<Component>(), first);
    Marker* second = object->AddComponent<Marker>();
    OtherMarker* other = object->AddComponent<OtherMarker>();
    // With two markers present the lookup gives the one added first, also after later additions.
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    world.Destroy(first);
    // Destroyed components go at the end of a frame, so the step has to come before the lookup.
    // After it the pointer in first must not be used any more.
    world.StepFrame();
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    EXPECT_EQ(object->GetComponent<OtherMarker>(), other);
    world.Destroy(second);
    world.StepFrame();
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    // The base lookup answered with the first marker earlier; with both markers gone it has to
    // move on to the remaining component.
    EXPECT_EQ(object->GetComponent<Component>(), other);
}

}  // namespace
}  // namespace engine
