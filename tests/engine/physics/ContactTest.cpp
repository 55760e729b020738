/*
 * Steps small physics scenes and checks which contact messages reach which objects, in what order
 * and with what content. ContactLog components record every message as text such as
 * "TriggerEnter:zone", so most checks compare counts or whole lists. The parameterised test
 * settles which kinds of pairs report at all; the others follow a contact through its life, from
 * entering and staying to exiting, being disabled or being destroyed. Positions are chosen so that
 * boxes start touching, overlapping or a known distance apart, which makes the step of the first
 * contact predictable.
 */
#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing_physics::ContactLog;
using testing_physics::PhysicsScene;

// Crosses the body type with the trigger flag; the two static kinds are colliders without a
// Rigidbody.
enum class Kind { Static, Kinematic, Dynamic, StaticTrigger, KinematicTrigger, DynamicTrigger };

struct PairCase {
    const char* name;
    Kind first;
    Kind second;
    const char*
        expected;  // the messages the first object gets on the first step: "Collision", "Trigger" or none
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

// PhysicsScene already supplies the test base class, so only the parameter interface is mixed in.
class PairRulesTest : public PhysicsScene, public testing::WithParamInterface<PairCase> {
protected:
    // Builds one side of a pair and returns its log. The dynamic kinds use a floating body, so the
    // boxes stay where the test placed them until the first step.
    ContactLog* Make(const char* name, Kind kind, const Vec3& position) {
        GameObject* object = Object(name, position);
        Box(object)->SetTrigger(kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger ||
                                kind == Kind::DynamicTrigger);
        // Leaving the Rigidbody out is what makes an object static, so the static kinds skip this
        // block.
        if (kind != Kind::Static && kind != Kind::StaticTrigger) {
            Rigidbody* body = FloatingBody(object);
            body->SetKinematic(kind == Kind::Kinematic || kind == Kind::KinematicTrigger);
        }
        return object->AddComponent<ContactLog>();
    }
};

// Two unit boxes overlapping by a quarter: which pairs send what.
// clang-format off
const PairCase PairCases[] = {
    {"DynamicOnStatic", Kind::Dynamic, Kind::Static, "Collision"},
    {"DynamicOnKinematic", Kind::Dynamic, Kind::Kinematic, "Collision"},
    {"DynamicOnDynamic", Kind::Dynamic, Kind::Dynamic, "Collision"},
    {"KinematicOnStatic", Kind::Kinematic, Kind::Static, ""},
    {"KinematicOnKinematic", Kind::Kinematic, Kind::Kinematic, ""},
    {"StaticOnStatic", Kind::Static, Kind::Static, ""},
    {"StaticTriggerAroundDynamic", Kind::StaticTrigger, Kind::Dynamic, "Trigger"},
    {"StaticTriggerAroundKinematic", Kind::StaticTrigger, Kind::Kinematic, "Trigger"},
    {"StaticTriggerAroundStatic", Kind::StaticTrigger, Kind::Static, ""},
    {"KinematicTriggerAroundStatic", Kind::KinematicTrigger, Kind::Static, "Trigger"},
    {"DynamicTriggerAroundStaticTrigger", Kind::DynamicTrigger, Kind::StaticTrigger, "Trigger"},
    {"StaticTriggerAroundStaticTrigger", Kind::StaticTrigger, Kind::StaticTrigger, ""},
};
// clang-format on

TEST_P(PairRulesTest, OnlyQualifyingPairsSendMessagesToBothSides) {
    // The table comes down to two rules: a collision is reported when at least one side is
    // dynamic, and a trigger pair when at least one side has a Rigidbody, kinematic or not.
    const PairCase& c = GetParam();
    ContactLog* first = Make("first", c.first, Vec3(0));
    ContactLog* second = Make("second", c.second, Vec3(0.75f, 0, 0));
    Steps(1);
    const std::string expected = c.expected;
    // Each side logs the other's name. An empty expectation means an empty log, so an unexpected
    // message of either type fails the test.
    const std::vector<std::string> expectedFirst =
        expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected + "Enter:second"};
    const std::vector<std::string> expectedSecond =
        expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected + "Enter:first"};
    EXPECT_EQ(first->entries, expectedFirst);
    EXPECT_EQ(second->entries, expectedSecond);
}

// The names become part of the test names, which may hold only letters, digits and underscores, so
// the table uses no spaces.
INSTANTIATE_TEST_SUITE_P(Pairs, PairRulesTest, testing::ValuesIn(PairCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContactTest : public PhysicsScene {};

TEST_F(ContactTest, BodyPassingThroughATriggerEntersOnceStaysAndExitsOnce) {
    GameObject* zone = Object("zone", Vec3(0));
    Box(zone, Vec3(2, 2, 2))->SetTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* runner = Object("runner", Vec3(-3, 0, 0));
    Ball(runner, 0.4f);
    // Steps are 0.02 s, so the runner moves 0.1 per step. With a radius of 0.4 it overlaps the
    // zone from x = -1.4 to 1.4, about 28 steps, which leaves plenty of stays between enter and
    // exit.
    FloatingBody(runner)->SetVelocity(Vec3(5, 0, 0));  // 6 m across in 60 steps
    auto* runnerLog = runner->AddComponent<ContactLog>();
    Steps(60);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_GT(zoneLog->Count("TriggerStay"), 5);
    EXPECT_EQ(zoneLog->entries.front(), "TriggerEnter:runner");
    EXPECT_EQ(zoneLog->entries.back(), "TriggerExit:runner");
    EXPECT_EQ(runnerLog->Count("TriggerEnter"), 1);
    // A trigger pair sends trigger messages only, so the runner is neither stopped nor told of a
    // collision.
    EXPECT_EQ(runnerLog->Count("Collision"), 0);

    // The finished pair must be forgotten, so that the way back counts as a new enter and exit.
    runner->GetComponent<Rigidbody>()->SetVelocity(Vec3(-5, 0, 0));  // and back again
    Steps(60);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 2);
}

TEST_F(ContactTest, ContactStaysWhenTheKinematicPlatformStartsToFallAndEndsOnceItDropsAway) {
    Rigidbody* platformBody = KinematicPlatform();
    // A character holding its height while it stands (it clears its vertical speed every step).
    GameObject* character = Object("character", Vec3(0, 1, 0));
    Box(character);
    FloatingBody(character);
    auto* log = character->AddComponent<ContactLog>();
    Steps(10);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    // The first of the ten steps gives the enter, the other nine a stay each.
    EXPECT_EQ(log->Count("CollisionStay"), 9);

    log->entries.clear();
    platformBody->SetKinematic(false);  // the platform drops
    Steps(1);
    // Turning the platform dynamic must not reset the pair: that would show up here as an exit or
    // a second enter.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"CollisionStay:platform"}));
    Steps(30);
    EXPECT_EQ(log->Count("CollisionExit"), 1);
    EXPECT_EQ(log->Count("CollisionEnter"), 0);
    EXPECT_EQ(log->entries.back(), "CollisionExit:platform");
    EXPECT_LT(platformBody->position().y, -1.0f);
}

TEST_F(ContactTest, BodyRidingAFallingPlatformKeepsItsContact) {
    Rigidbody* platformBody = KinematicPlatform();
    GameObject* crate = Object("crate", Vec3(0, 1, 0));
    Box(crate);
    // This body is subject to gravity, unlike the floating one in the test before, so crate and
    // platform fall together and stay in touch.
    crate->AddComponent<Rigidbody>();
    auto* log = crate->AddComponent<ContactLog>();
    Steps(10);
    platformBody->SetKinematic(false);
    Steps(30);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_EQ(log->Count("CollisionExit"), 0);
}

TEST_F(ContactTest, CollisionDescribesTheOtherSideFromTheReceiversView) {
    GameObject* ground = Object("ground", Vec3(0, -0.5f, 0));
    Box(ground, Vec3(10, 1, 10));
    auto* groundLog = ground->AddComponent<ContactLog>();
    // The ground's top is at y = 0 and the crate's underside at 0.1. At 3 units per second it
    // falls at least 0.06 per step, so contact comes within the first few of the ten steps.
    GameObject* crate = Object("crate", Vec3(0, 0.6f, 0));
    Box(crate);
    crate->AddComponent<Rigidbody>()->SetVelocity(Vec3(0, -3, 0));
    auto* crateLog = crate->AddComponent<ContactLog>();
    Steps(10);
    ASSERT_GE(crateLog->Count("CollisionEnter"), 1);

    const Collision& seenByCrate = crateLog->lastCollision;
    EXPECT_EQ(seenByCrate.gameObject, ground);
    // The ground has no Rigidbody, so there is none to report.
    EXPECT_EQ(seenByCrate.rigidbody, nullptr);
    ASSERT_GT(seenByCrate.contactCount(), 0);
    for (const ContactPoint& contact : seenByCrate.contacts) {
        EXPECT_NEAR(contact.normal.y, 1, 1e-3f);  // from the ground up towards the crate
        EXPECT_NEAR(contact.point.y, 0, 0.02f);   // on the ground's surface
        EXPECT_EQ(contact.thisCollider, crate->GetComponent<Collider>());
    }
    // The impulse is the one acting on the receiver, here pushing the falling crate upwards.
    EXPECT_GT(seenByCrate.impulse.y, 0);

    const Collision& seenByGround = groundLog->lastCollision;
    EXPECT_EQ(seenByGround.gameObject, crate);
    EXPECT_EQ(seenByGround.rigidbody, crate->GetComponent<Rigidbody>());
    ASSERT_GT(seenByGround.contactCount(), 0);
    // The same contact seen from the ground has its normal flipped.
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1, 1e-3f);

    // The first contact's relative velocity is the crate's fall, as the ground sees it.
    GameObject* second = Object("second", Vec3(3, 2, 0));
    Box(second);
    second->AddComponent<Rigidbody>()->SetVelocity(Vec3(0, -4, 0));
    // Without clearing, the first crate's enter would end the loop below at once.
    groundLog->entries.clear();
    for (int step = 0; step < 40 && groundLog->Count("CollisionEnter") == 0; ++step)
        Steps(1);
    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    // The crate starts at 4 units per second and gravity adds to that before it lands, so the
    // value must lie below -4.
    EXPECT_LT(groundLog->firstEnter.relativeVelocity.y, -4);
}

TEST_F(ContactTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    GameObject* character = Object("character", Vec3(0, 0.6f, 0));
    character->AddComponent<Rigidbody>();
    auto* bodyLog = character->AddComponent<ContactLog>();
    // The collider sits on the child and the Rigidbody on the parent, so one contact has two
    // objects to notify.
    GameObject* foot = world.CreateGameObject("foot", &character->transform());
    Box(foot);
    auto* footLog = foot->AddComponent<ContactLog>();
    GameObject* ground = Object("ground", Vec3(0, -0.5f, 0));
    Box(ground, Vec3(10, 1, 10));
    Steps(20);
    EXPECT_EQ(footLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(bodyLog->Count("CollisionEnter"), 1);
    // The child has no body of its own; its collider belongs to the nearest one above it.
    EXPECT_EQ(foot->GetComponent<Collider>()->attachedRigidbody(), character->GetComponent<Rigidbody>());
}

TEST_F(ContactTest, BodyOfSeveralCollidersNamesThePartThatTouches) {
    // A body of two parts side by side; only the right-hand part, on a child, is over the block.
    GameObject* cart = Object("cart", Vec3(0, 1.2f, 0));
    Box(cart);
    GameObject* wing = world.CreateGameObject("wing", &cart->transform());
    wing->transform().SetLocalPosition(Vec3(3, 0, 0));
    Box(wing);
    auto* scanner = world.CreateGameObject("scanner", &cart->transform());
    scanner->transform().SetLocalPosition(Vec3(-3, 0, 0));
    Box(scanner)->SetTrigger(true);
    // The cart is held up on one side only and would tip over without this.
    cart->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    auto* cartLog = cart->AddComponent<ContactLog>();
    GameObject* block = Object("block", Vec3(3, 0, 0));
    Box(block);
    // The marker's top is at 0.55 and the scanner's underside starts at 0.7. When the wing comes
    // to rest on the block at 0.5, the cart has dropped 0.2, so the scanner reaches 0.5 and
    // overlaps the marker.
    GameObject* marker = Object("marker", Vec3(-3, 0.3f, 0));
    Box(marker, Vec3(0.5f));
    auto* blockLog = block->AddComponent<ContactLog>();
    Steps(30);
    ASSERT_GE(blockLog->Count("CollisionEnter"), 1);
    // The game object is the one that owns the body, while the collider names the exact part that
    // touched.
    EXPECT_EQ(blockLog->lastCollision.gameObject, cart);
    EXPECT_EQ(blockLog->lastCollision.collider, wing->GetComponent<Collider>());
    EXPECT_EQ(blockLog->lastCollision.GetContact(0).otherCollider, wing->GetComponent<Collider>());
    // The trigger child rides along and meets the static marker as the body comes down.
    EXPECT_EQ(cartLog->Count("TriggerEnter"), 1);
    // The scanner is a trigger, so its meeting with the marker adds nothing to the collision
    // count.
    EXPECT_EQ(cartLog->Count("CollisionEnter"), 1);

    const std::optional<RaycastHit> hit = physics.Raycast(Vec3(3, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, wing->GetComponent<Collider>());
    // Ray hits follow the same split: the collider is the wing, the transform that of the body.
    EXPECT_EQ(hit->transform, &cart->transform());
}

TEST_F(ContactTest, DisabledComponentsHearNothing) {
    GameObject* zone = Object("zone", Vec3(0));
    Box(zone, Vec3(2))->SetTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    // Only the log is switched off. The collider stays active, so the pair still forms and the
    // silence comes from the receiver.
    log->SetEnabled(false);
    GameObject* visitor = Object("visitor", Vec3(0));
    Ball(visitor);
    FloatingBody(visitor);
    Steps(3);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(ContactTest, ColliderThatLeavesTheWorldEndsItsPairsSilentlyAndEntersAgainOnReturn) {
    GameObject* zone = Object("zone", Vec3(0));
    Collider* trigger = Box(zone, Vec3(2));
    trigger->SetTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* visitor = Object("visitor", Vec3(0));
    Ball(visitor);
    FloatingBody(visitor);
    auto* visitorLog = visitor->AddComponent<ContactLog>();
    Steps(2);

    // Taking the collider out of the world drops its pairs without an exit on either side, so code
    // that balances enters with exits cannot count on one.
    trigger->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(visitorLog->Count("TriggerExit"), 0);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);
    trigger->SetEnabled(true);
    Steps(1);
    // One enter from the first overlap and one from the return, since the old pair was not
    // remembered.
    EXPECT_EQ(visitorLog->Count("TriggerEnter"), 2);

    // Deactivation and then destruction are two more ways to leave, and both have to be just as
    // silent.
    zone->SetActive(false);
    Steps(1);
    world.Destroy(zone);
    world.StepFrame(0.0);  // the deferred destruction runs at the end of a frame
    Steps(3);
    EXPECT_EQ(visitorLog->Count("TriggerExit"), 0);
    // Only one step ran between the return and the deactivation, so any later stay or exit would
    // have replaced this enter as the last entry.
    EXPECT_EQ(visitorLog->entries.back(), "TriggerEnter:zone");
}

TEST_F(ContactTest, DestroyingAnObjectFromItsOwnCallbackIsSafe) {
    // Destroy only marks the object; it goes at the end of the frame, so the step that is sending
    // messages can still finish with it.
    struct SelfDestruct : Component {
        void OnCollisionEnter(const Collision&) override { world().Destroy(&gameObject()); }
    };
    GameObject* ground = Object("ground", Vec3(0, -0.5f, 0));
    Box(ground, Vec3(10, 1, 10));
    auto* groundLog = ground->AddComponent<ContactLog>();
    for (int index = 0; index < 3; ++index) {
        // The crates stand 2 apart with a width of 1 and so never touch each other; their
        // undersides start exactly on the ground's top at y = 0.
        GameObject* crate = Object("crate", Vec3(index * 2.0f, 0.5f, 0));
        Box(crate);
        crate->AddComponent<Rigidbody>();
        crate->AddComponent<SelfDestruct>();
    }
    // Whole frames are stepped because the deferred destruction runs at the end of a frame.
    for (int frame = 0; frame < 10; ++frame)
        world.StepFrame(0.02);
    // The ground still hears of each crate, although each asked for its own destruction during the
    // same contact.
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 3);
    EXPECT_EQ(world.Find("crate"), nullptr);
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOtherAndALayerChangeTakesEffect) {
    constexpr int Ghosts = 9;
    // The rule is symmetric: it is set as (0, 9) and read back as (9, 0).
    physics.IgnoreLayerCollision(0, Ghosts);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(Ghosts, 0));
    GameObject* ground = Object("ground", Vec3(0, -0.5f, 0));
    Box(ground, Vec3(10, 1, 10));
    GameObject* ghost = Object("ghost", Vec3(0, 0.5f, 0));
    ghost->layer = Ghosts;
    Box(ghost);
    ghost->AddComponent<Rigidbody>();
    auto* log = ghost->AddComponent<ContactLog>();
    Steps(20);
    EXPECT_TRUE(log->entries.empty());
    // A solid crate would have stayed near 0.5, where it started resting on the ground.
    EXPECT_LT(ghost->transform().position().y, 0.2f);

    // Changing the layer of a live object must apply to its existing collider, without adding it
    // again.
    ghost->layer = 0;  // solid again: pushed back out of the ground
    Steps(30);
    EXPECT_GT(log->Count("CollisionEnter"), 0);
    EXPECT_GT(ghost->transform().position().y, 0.3f);
}

TEST_F(ContactTest, TriggerAndCollisionMessagesComeInTheDocumentedOrder) {
    // Both pairs must begin in the same step for their order to show. The zone reaches 1.5 each
    // way and surrounds the crate, whose underside at -0.6 is already 0.1 below the ground's top
    // at -0.5.
    GameObject* zone = Object("zone", Vec3(0));
    Box(zone, Vec3(3))->SetTrigger(true);
    GameObject* ground = Object("ground", Vec3(0, -1, 0));
    Box(ground, Vec3(10, 1, 10));
    GameObject* crate = Object("crate", Vec3(0, -0.1f, 0));
    Box(crate);
    crate->AddComponent<Rigidbody>();
    auto* log = crate->AddComponent<ContactLog>();
    Steps(1);
    // The whole list is compared, so the trigger message has to come before the collision message
    // and nothing else may arrive in that step.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"TriggerEnter:zone", "CollisionEnter:ground"}));
}

}  // namespace
}  // namespace engine
