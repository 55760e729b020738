/*
 * Checks what hangs on a character's skeleton or follows it: the ragdoll switch and standing up,
 * name tags, a watcher's turning head and the switching of cameras. The tests use the same arena
 * fixture as the player tests, place bots or extra objects, let time pass and read transforms,
 * bodies and colliders. Tag drawing is checked by slipping ScreenTextCapture between the render
 * system and the real backend for a few frames, which records the texts without changing what is
 * drawn.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/IKController.h"
#include "game/arena/Name.h"
#include "game/arena/SkinManager.h"
#include "game/arena/VCamController.h"
#include "game/util/Utils.h"
#include "tests/game/arena/PlayerBotFixture.h"

namespace game::testing {
namespace {

using RigTest = PlayerBotTest;

// Keeps the texts of the screen layer of the last frame, and passes
// everything on to the backend that draws.
class ScreenTextCapture final : public engine::RenderBackend {
public:
    // Keeps only a reference, so the backend that draws must outlive this object.
    explicit ScreenTextCapture(engine::RenderBackend& drawer) : _drawer(drawer) {}
    engine::Vec2 DrawableSize() const override { return _drawer.DrawableSize(); }
    bool DrawFrame(const engine::FrameDrawList& frame) override {
        // Copied rather than pointed to, so the texts can still be read after the frame is over.
        // Each frame replaces the texts of the one before.
        texts = frame.canvas->Commands(engine::CanvasLayer::Screen).texts;
        return _drawer.DrawFrame(frame);
    }
    engine::TextureHandle CreateTexture(const engine::Image& image, bool smooth) override {
        return _drawer.CreateTexture(image, smooth);
    }
    bool UpdateTexture(engine::TextureHandle texture, const engine::Image& image) override {
        return _drawer.UpdateTexture(texture, image);
    }
    void DestroyTexture(engine::TextureHandle texture) override { _drawer.DestroyTexture(texture); }

    std::vector<engine::CanvasText> texts;

private:
    engine::RenderBackend& _drawer;
};

TEST_F(RigTest, RagdollOffPutsTheHipBackToRestAndTheRootCarriesTheCharacterAgain) {
    // Placed at height 2 so that the limp body has room to fall and the hip clearly leaves its
    // rest pose.
    Bot* bot = PlaceBots({engine::Vec3(0.5f, 2, 0.5f)})[0];
    auto* ragdoll = bot->GetComponent<RagDollController>();
    engine::Transform* hip = ragdoll->hip();
    ASSERT_NE(hip, nullptr);
    const engine::RigBone& hipBone =
        bot->gameObject().GetComponentInChildren<engine::CharacterRig>()->bones().front();
    // Makes sure the rig's first bone is the hip the ragdoll uses; otherwise the rest pose taken
    // from it would be that of another bone.
    ASSERT_EQ(hipBone.transform.Get(), hip);
    const engine::Vec3 restPosition = hipBone.restPosition;
    const engine::Quat restRotation = hipBone.restRotation;

    ragdoll->SetRagDoll(true);
    auto* rootBody = bot->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(rootBody->isKinematic()) << "limp: the root is carried along";
    Run(1);
    // Without this the checks after switching off would pass even if the hip had never moved.
    ASSERT_GT(engine::Vector3::Distance(hip->localPosition(), restPosition), 0.3f) << "the limbs fell";

    ragdoll->SetRagDoll(false);
    EXPECT_LT(engine::Vector3::Distance(hip->localPosition(), restPosition), 1e-5f);
    EXPECT_TRUE(engine::Quaternion::Equal(hip->localRotation(), restRotation));
    EXPECT_FALSE(rootBody->isKinematic());
    EXPECT_TRUE(bot->skinManager->animator()->enabled());
    for (engine::Collider* collider : bot->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        const bool root = &collider->gameObject() == &bot->gameObject();
        // On its feet the character collides with its root collider alone, and the limb colliders
        // have to be off again.
        EXPECT_EQ(collider->enabled(), root) << collider->gameObject().name;
    }
    for (const auto& body : ragdoll->bodies()) {
        // The root body is left out because it has just become dynamic again, while the limb
        // bodies must go back to being kinematic.
        if (body != rootBody) {
            EXPECT_TRUE(body->isKinematic()) << body->gameObject().name;
        }
    }
}

// The zone has a collider and a body of its own, yet it is no limb. Treated as one, it would lose
// its kinematic body when the ragdoll goes on and its collider when the ragdoll goes off, so both
// directions are tried.
TEST_F(RigTest, TheTargetZoneNeitherGoesLimpNorStopsCatchingWhenThePlayerFalls) {
    player->EnableGrabPack();
    auto* zone = player->scanner->GetComponent<engine::Collider>();
    auto* zoneBody = player->scanner->GetComponent<engine::Rigidbody>();
    player->GetComponent<RagDollController>()->SetRagDoll(true);
    EXPECT_TRUE(zone->enabled());
    EXPECT_TRUE(zoneBody->isKinematic());
    player->GetComponent<RagDollController>()->SetRagDoll(false);
    EXPECT_TRUE(zone->enabled());
    EXPECT_TRUE(zoneBody->isKinematic());
}

TEST_F(RigTest, StandingUpTurnsTheBodyUprightAndTellsItsListenersOnce) {
    Bot* bot = PlaceBots({engine::Vec3(0.5f, 0, 0.5f)})[0];
    auto* ragdoll = bot->GetComponent<RagDollController>();
    int stoodUp = 0;
    ragdoll->OnDisableRagDoll.Add(this, 2, [&stoodUp] { ++stoodUp; });
    ragdoll->SetRagDoll(true);
    Run(1);
    // Unlike SetRagDoll(false), which takes effect at once, this stands the body up over 0.3 s and
    // then calls the listeners. The checks fall on both sides of that moment, at 0.2 s and 0.35 s.
    ragdoll->DisableRagDoll();
    Run(0.2);
    EXPECT_EQ(stoodUp, 0) << "standing up takes 0.3 s";
    Run(0.15);
    EXPECT_EQ(stoodUp, 1);
    EXPECT_FALSE(ragdoll->isRagDoll());
    EXPECT_GT(bot->transform().up().y, 0.999f);
    EXPECT_NEAR(bot->transform().position().y, 0, 0.05f) << "back at the height it went down at";
    // A further second shows that the listeners are not called again after the body is up.
    Run(1);
    EXPECT_EQ(stoodUp, 1);
}

TEST_F(RigTest, NameTagsShowWhoIsWhoAndRiseHalfAsFastAsTheCharacterGrows) {
    // Set before Build so that the new level's bots are named from it.
    manager->data.user.killCount = 7;
    Build(1);
    Frames(1);  // the previous level's objects are gone, as before the tap that starts a match
    controller->StartGame();
    Frames(2);
    player = Player::Instance.Get();
    EXPECT_EQ(player->nickName->text, "Player") << "no typed name";
    for (const auto& bot : controller->GetBots()) {
        // A bot's name comes from its place among its siblings, not from its position in this
        // loop: with 7 knock-outs, the bot at sibling index 2 gets the name of rank 9.
        const int place = bot->transform().GetSiblingIndex();
        EXPECT_EQ(bot->nickName->text, Utils::GetNameByRank(7 + place));
        EXPECT_EQ(bot->nickName->follow.Get(), bot->GetHeadTrans());
    }

    Name& tag = *player->nickName;
    engine::Transform* head = player->GetHeadTrans();
    ASSERT_EQ(tag.follow.Get(), head);
    player->transform().SetLocalScale(player->initScale() * 1.5f);
    const engine::Vec3 above = tag.TargetPosition() - head->position();
    // The tag's offset grows by half of the character's growth: at scale 1.5 it is 1 + 0.5 / 2 =
    // 1.25 times as high.
    EXPECT_NEAR(above.y, tag.offset.y * 1.25f, 1e-4f) << "50 % bigger, 25 % higher";
    Run(0.5);
    EXPECT_LT(engine::Vector3::Distance(tag.transform().position(), tag.TargetPosition()), 0.02f)
        << "the tag catches up with the head";
}

TEST_F(RigTest, ATagOverOneAlreadyDrawnIsDrawnFadedLettersAndOutlineAlike) {
    ScreenTextCapture capture(renderer);
    auto& render = world->System<engine::RenderSystem>();
    render.SetBackend(&capture);
    // Standing only 0.2 apart, the two bots have tags that overlap on the screen.
    const std::vector<Bot*> bots = PlaceBots({engine::Vec3(3, 0, 3), engine::Vec3(3.2f, 0, 3)});
    Frames(3);
    // The capture is a local object, so the render system must be given its old backend before the
    // test ends. It also stops further frames from replacing the texts that the pointers below
    // refer to.
    render.SetBackend(&renderer);
    std::vector<const engine::CanvasText*> tags;
    // Going through the drawn texts in the outer loop keeps the tags in drawing order, so tags[0]
    // is the one drawn first whichever bot it belongs to.
    for (const engine::CanvasText& drawn : capture.texts) {
        for (Bot* bot : bots) {
            if (!drawn.block.runs.empty() && drawn.block.runs[0].text == bot->nickName->text)
                tags.push_back(&drawn);
        }
    }
    ASSERT_EQ(tags.size(), 2u) << "both bots' tags are drawn";
    EXPECT_FLOAT_EQ(tags[0]->block.runs[0].color.a, 1.0f) << "the first is drawn in full";
    for (const engine::TextRun& run : tags[1]->block.runs)
        EXPECT_LE(run.color.a, 0.3f + 1e-6f) << "the second, drawn over it, gives way: " << run.text;
    EXPECT_LT(tags[1]->outlineColor.a, tags[0]->outlineColor.a);
}

TEST_F(RigTest, ATypedNameShowsOverThePlayer) {
    manager->data.user.name = "Zed";
    Start(1);
    Frames(2);
    // Read through Instance because Start has replaced the level that the fixture's player pointer
    // came from.
    EXPECT_EQ(Player::Instance->nickName->text, "Zed");
}

TEST_F(RigTest, AScenicWatcherTurnsItsHeadToThePlayerTwoSecondsAfterItStarts) {
    // The watcher at z 6 faces straight down the z axis, and the player stands 4 to the side,
    // about 34 degrees off that line. This leaves the head a clear angle to turn through.
    player->transform().SetPosition(engine::Vec3(4, 0, 0));
    engine::GameObject* watcher = world->CreateGameObject("Watcher");
    watcher->transform().SetPosition(engine::Vec3(0, 0, 6));
    watcher->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    engine::GameObject* rig = engine::BuildHumanoidRig(&watcher->transform(), {.ragdoll = false});
    auto* look = watcher->AddComponent<IKController>();
    engine::Transform* head = rig->GetComponent<engine::CharacterRig>()->GetBone("Head");
    Run(1);
    EXPECT_FALSE(look->ikActive);
    const engine::Vec3 before = head->forward();
    // Brings the total to 2.2 s, just past the two-second delay; the check at 1 s was before it.
    Run(1.2);
    EXPECT_TRUE(look->ikActive);
    EXPECT_EQ(look->lookObj.Get(), &player->transform());
    const engine::Vec3 toPlayer =
        engine::Vector3::Normalized(player->transform().position() - head->position());
    // Both angles are measured to the same direction, so their difference is how far the head has
    // closed in on the player, and it must exceed 10 degrees.
    EXPECT_GT(engine::Vector3::Angle(before, toPlayer) - engine::Vector3::Angle(head->forward(), toPlayer),
              10)
        << "the head turned towards the player";
}

TEST_F(RigTest, TheCameraSwitchShowsOneCameraWithTheBlendAskedFor) {
    auto* cameras = world->CreateGameObject("Cameras")->AddComponent<VCamController>();
    std::vector<engine::VirtualCamera*> shots;
    for (int index = 0; index < 3; ++index)
        shots.push_back(
            world->CreateGameObject("Shot " + std::to_string(index))->AddComponent<engine::VirtualCamera>());
    cameras->Add(shots[0]);
    cameras->Add(shots[0]);
    cameras->Add(shots[1]);
    EXPECT_EQ(cameras->cameras().size(), 2u) << "a camera is listed once";

    // This camera was never added, so the switch must list it as well as show it, which makes the
    // count below 3.
    cameras->SetActiveCam(shots[2], 0.7f);
    EXPECT_FLOAT_EQ(world->System<engine::CameraBrain>().defaultBlend.time, 0.7f);
    EXPECT_FALSE(shots[0]->gameObject().activeSelf());
    EXPECT_FALSE(shots[1]->gameObject().activeSelf());
    EXPECT_TRUE(shots[2]->gameObject().activeSelf());
    EXPECT_EQ(cameras->cameras().size(), 3u);
    // Switching back to a camera that an earlier switch turned off must turn it on again and hide
    // the current one.
    cameras->SetActiveCam(shots[0], 0);
    EXPECT_TRUE(shots[0]->gameObject().activeSelf());
    EXPECT_FALSE(shots[2]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
