/*
 * Drives the render system with a null backend and checks what ends up in the frame's draw list.
 * Objects get renderers, then either World::StepFrame runs a whole frame and the backend's
 * counters are read, or BuildDrawList collects the list without letting time pass. BuildDrawList
 * returns a reference to a list the system fills anew, so a reference taken once shows the latest
 * build. The tests cover visibility, sorting, cameras, sprites, shadows, highlights, deforms,
 * screenshots, the canvas and resolution. Most share one fixture, whose world lives until the test
 * body has ended.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawDeform.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/headless/NullRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A world with a null backend and a camera at the origin looking along +Z.
class RenderSystemTest : public ::testing::Test {
protected:
    // The world is declared before the reference to its render system, since members are
    // initialised in order of declaration and this one reads the world.
    RenderSystemTest() : system(world.System<RenderSystem>()) {
        system.SetBackend(&backend);
        cameraObject = world.CreateGameObject("Camera");
        camera = cameraObject->AddComponent<Camera>();
    }

    // All renderers made here share one box mesh, so a test that has to tell draws apart by mesh
    // must give them their own. The position is set after parenting and is a world position; tests
    // that want a local offset set it afterwards.
    MeshRenderer* AddMesh(const std::string& name, const Vec3& position, std::shared_ptr<Material> material,
                          Transform* parent = nullptr) {
        GameObject* object = world.CreateGameObject(name, parent);
        object->transform().SetPosition(position);
        return object->AddComponent<MeshRenderer>(box, std::move(material));
    }

    SpriteRenderer* AddSprite(const Vec3& position) {
        GameObject* object = world.CreateGameObject("sprite");
        object->transform().SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        // Each sprite gets its own texture, which lets a test tell two sprites apart by comparing
        // their pictures. The pixel size of 4 x 2 gives the 2 to 1 shape that the size check
        // relies on.
        sprite->sprite.texture = system.CreateTexture(Image(4, 2));
        sprite->sprite.pixelWidth = 4;
        sprite->sprite.pixelHeight = 2;
        return sprite;
    }

    World world;
    platform::NullRenderer backend{{720, 1280}};
    RenderSystem& system;
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<const Mesh> box = MeshGenerator::Box({1, 1, 1});
};

TEST_F(RenderSystemTest, OnlyActiveAndEnabledRenderersAreDrawn) {
    auto material = Material::Create(Color::White());
    GameObject* parent = world.CreateGameObject("parent");
    // The child itself stays active and enabled throughout, so its coming and going below follows
    // from the parent alone.
    AddMesh("child", {0, 0, 5}, material, &parent->transform());
    MeshRenderer* disabled = AddMesh("disabled", {0, 0, 6}, material);
    disabled->SetEnabled(false);
    MeshRenderer* meshless = AddMesh("meshless", {0, 0, 7}, material);
    meshless->SetMesh(nullptr);
    AddMesh("no material", {0, 0, 8}, nullptr);

    world.StepFrame();
    // Only the child counts: the others are disabled, without a mesh or without a material.
    EXPECT_EQ(backend.lastFrame().opaque, 1);
    EXPECT_EQ(system.drawList().opaque[0].mesh, box.get());

    parent->SetActive(false);
    world.StepFrame();
    EXPECT_EQ(backend.lastFrame().opaque, 0);

    parent->SetActive(true);
    disabled->SetEnabled(true);
    world.StepFrame();
    // The child is back with its parent and the formerly disabled mesh has joined it.
    EXPECT_EQ(backend.lastFrame().opaque, 2);

    world.Destroy(parent);
    // Two frames are stepped so that the count does not depend on when within a frame the
    // destruction is carried out.
    world.StepFrame();
    world.StepFrame();
    EXPECT_EQ(backend.lastFrame().opaque, 1);
}

TEST_F(RenderSystemTest, OpaqueGroupsByMaterialTransparentGoesBackToFront) {
    auto first = Material::Create(Color::White(), "first");
    auto second = Material::Create(Color::White(), "second");
    auto glass = Material::Create(Color(1, 1, 1, 0.5f), "glass");
    // The flag is set alongside the half alpha, and it sends these meshes to the transparent list.
    glass->transparent = true;
    AddMesh("a", {0, 0, 3}, second);
    AddMesh("b", {0, 0, 4}, first);
    MeshRenderer* c = AddMesh("c", {0, 0, 5}, second);
    AddMesh("near glass", {0, 0, 2}, glass);
    AddMesh("far glass", {0, 0, 20}, glass);
    SpriteRenderer* middle = AddSprite({0, 0, 10});
    middle->sortingOrder = 0;
    SpriteRenderer* sameDistanceOnTop = AddSprite({0, 0, 10});
    sameDistanceOnTop->sortingOrder = 1;
    AddSprite({0, 0, 1})->sprite = {};  // no picture: skipped

    const FrameDrawList& frame = system.BuildDrawList();
    // Mesh "b" leads although "a" was added before it, so the groups follow their materials and
    // not the order of adding. The two meshes using the second material end up side by side.
    ASSERT_EQ(frame.opaque.size(), 3u);
    EXPECT_EQ(frame.opaque[0].material, first.get());
    EXPECT_EQ(frame.opaque[1].material, second.get());
    EXPECT_EQ(frame.opaque[2].material, second.get());

    ASSERT_EQ(frame.transparent.size(), 4u);
    std::vector<float> distances;
    // Meshes and sprites are sorted together in one list. An entry holds only its kind and an
    // index, and the kind tells which of the two arrays the index belongs to.
    for (const TransparentDraw& item : frame.transparent) {
        distances.push_back(item.kind == TransparentDraw::Kind::Mesh
                                ? frame.transparentMeshes[item.index].distance
                                : frame.sprites[item.index].distance);
    }
    EXPECT_EQ(distances, (std::vector<float>{20, 10, 10, 2}));
    // The two sprites tie at distance 10, so the sorting order decides. The one with order 1 comes
    // later in the list and is therefore painted over the one with order 0.
    EXPECT_EQ(frame.sprites[frame.transparent[2].index].sortingOrder, 1);

    // A renderer that takes another material joins its group in the next frame.
    c->SetSharedMaterial(first);
    // The call refills the list that frame already refers to, so the checks below read the new
    // contents.
    system.BuildDrawList();
    ASSERT_EQ(frame.opaque.size(), 3u);
    EXPECT_EQ(frame.opaque[0].material, first.get());
    EXPECT_EQ(frame.opaque[1].material, first.get());
    EXPECT_EQ(frame.opaque[2].material, second.get());
    // Column 3 of the matrix holds the translation, so this is the z of mesh "c". It was added
    // after "b" at z 4 and so comes second within their shared group.
    EXPECT_EQ(frame.opaque[1].model[3][2], 5) << "among equals, the order they came in";
}

TEST_F(RenderSystemTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = Material::Create(Color::White());
    MeshRenderer* a = AddMesh("a", {0, 0, 3}, shared);
    MeshRenderer* b = AddMesh("b", {0, 0, 4}, shared);
    // The first call to material() swaps in a private copy, and the second must return that same
    // copy. A fresh copy each time would lose the colour set through the earlier reference.
    a->material().color = Color(1, 0, 0, 1);
    Material& again = a->material();
    EXPECT_EQ(&again, a->sharedMaterial().get());
    EXPECT_NE(a->sharedMaterial(), shared);
    // The copy has an id of its own, so it can be told from the material it was made from.
    EXPECT_NE(a->sharedMaterial()->id(), shared->id());
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial()->color, Color(1, 0, 0, 1));
}

TEST_F(RenderSystemTest, MainCameraIsTheTaggedOneElseTheDeepest) {
    GameObject* other = world.CreateGameObject("other");
    Camera* deeper = other->AddComponent<Camera>();
    // With no camera tagged, depth 5 beats the fixture camera's default depth. The tag then
    // outranks depth, and switching the tagged object off hands the role back to the deeper
    // camera.
    deeper->depth = 5;
    EXPECT_EQ(Camera::main(), deeper);
    cameraObject->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), camera);
    cameraObject->SetActive(false);
    EXPECT_EQ(Camera::main(), deeper);
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    world.StepFrame();
    // A frame without a usable camera still reaches the backend, marked as having none.
    EXPECT_FALSE(backend.lastFrame().hasCamera);
}

TEST_F(RenderSystemTest, CameraAspectFollowsTheDrawable) {
    world.StepFrame();
    // The aspect is width over height, here 0.5625, and is set while the frame runs. A resize
    // therefore shows in the camera only after the next StepFrame.
    EXPECT_FLOAT_EQ(camera->aspect, 720.0f / 1280.0f);
    backend.SetDrawableSize({1000, 500});
    world.StepFrame();
    EXPECT_FLOAT_EQ(camera->aspect, 2.0f);
    // The canvas of the next frame is laid out for the new size.
    EXPECT_EQ(system.canvas().pixelSize(), Vec2(1000, 500));
}

TEST_F(RenderSystemTest, BillboardSpritesTurnWithTheCameraOthersKeepTheirTransform) {
    // A yaw of 90 degrees turns the view from +Z to +X, which puts the sprites at x 5 straight
    // ahead.
    cameraObject->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    SpriteRenderer* billboard = AddSprite({5, 0, 0});
    billboard->billboard = true;
    SpriteRenderer* fixed = AddSprite({5, 0, 0});
    const FrameDrawList& frame = system.BuildDrawList();
    ASSERT_EQ(frame.sprites.size(), 2u);
    // Both sprites lie at the same distance, so the test does not rely on their order and finds
    // the billboard by its picture.
    const SpriteDraw& turned =
        frame.sprites[0].sprite == billboard->sprite ? frame.sprites[0] : frame.sprites[1];
    const SpriteDraw& kept = &turned == &frame.sprites[0] ? frame.sprites[1] : frame.sprites[0];
    // The quad faces -Z locally: a billboard's normal points back at the camera.
    const Vec3 normal = Vec3(turned.model * Vec4(0, 0, -1, 0));
    // The w of 0 turns the normal without moving it. Looking along +X, a quad that faces the
    // camera has its normal at -X.
    EXPECT_NEAR(normal.x, -1, 1e-5f);
    EXPECT_EQ(kept.model, fixed->transform().localToWorldMatrix());
    // preserveAspect: a 4 x 2 picture one unit wide is half a unit tall.
    EXPECT_EQ(kept.size, Vec2(1, 0.5f));
}

TEST_F(RenderSystemTest, ShadowsSitUnderTheirObjectAndScaleWithIt) {
    GameObject* character = world.CreateGameObject("character");
    character->transform().SetPosition({1, 2, 3});
    character->transform().SetLocalScale({2, 1, 3});
    auto* shadow = character->AddComponent<BlobShadow>();
    shadow->radius = 0.5f;
    const FrameDrawList& frame = system.BuildDrawList();
    ASSERT_EQ(frame.shadows.size(), 1u);
    // The shadow sits at the object's position, raised by heightOffset.
    EXPECT_EQ(frame.shadows[0].center, Vec3(1, 2 + shadow->heightOffset, 3));
    // The uneven scale shows which axis counts: the largest, 3, gives 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(frame.shadows[0].radius, 1.5f);
    character->SetActive(false);
    EXPECT_TRUE(system.BuildDrawList().shadows.empty());
}

TEST_F(RenderSystemTest, HighlightDrivesEveryRendererBelowIt) {
    auto material = Material::Create(Color::White());
    GameObject* root = world.CreateGameObject("bot");
    MeshRenderer* own = root->AddComponent<MeshRenderer>(box, material);
    MeshRenderer* limb = AddMesh("limb", {0, 0, 5}, material, &root->transform());
    // Added after the limb, so the effect finds both renderers from the start. The hat further
    // down arrives later and shows the other case.
    auto* highlight = root->AddComponent<HighlightEffect>();
    highlight->highlighted = true;
    highlight->outlineColor = Color(1, 1, 0, 1);
    world.StepFrame(0.1);
    for (const MeshRenderer* renderer : {own, limb}) {
        EXPECT_TRUE(renderer->outline);
        EXPECT_EQ(renderer->outlineColor, Color(1, 1, 0, 1));
    }

    // A hit flash fades out linearly over its duration, in game time.
    highlight->HitFX(Color(1, 0, 0, 1), 0.4f, 1);
    // HitFX colours the renderers at once, before a frame has run.
    EXPECT_FLOAT_EQ(limb->overlayAmount, 1);
    world.StepFrame(0.1);
    // 0.1 s of a 0.4 s flash has passed, leaving 1 - 0.1 / 0.4 = 0.75. Three more frames bring it
    // to zero.
    EXPECT_NEAR(limb->overlayAmount, 0.75f, 1e-4f);
    EXPECT_EQ(limb->overlayColor, Color(1, 0, 0, 1));
    world.StepFrame(0.1);
    world.StepFrame(0.1);
    world.StepFrame(0.1);
    EXPECT_FLOAT_EQ(limb->overlayAmount, 0);

    // A steady full overlay, as on a tile about to go.
    highlight->overlay = 1;
    highlight->overlayColor = Color::White();
    world.StepFrame(0.1);
    EXPECT_FLOAT_EQ(own->overlayAmount, 1);
    // The amount must also travel from the renderer into its draw, since the draw is what the
    // backend sees.
    EXPECT_EQ(system.BuildDrawList().opaque.front().overlayAmount, 1);

    // A part found again later takes the look even though the look itself has not changed.
    MeshRenderer* hat = AddMesh("hat", {0, 1, 5}, material, &root->transform());
    world.StepFrame(0.1);
    // The effect keeps the set of renderers it found earlier, so a new part stays plain until
    // Refresh looks again.
    EXPECT_FALSE(hat->outline);
    highlight->Refresh();
    world.StepFrame(0.1);
    EXPECT_TRUE(hat->outline);
    EXPECT_FLOAT_EQ(hat->overlayAmount, 1);

    // Disabling clears the look right away, without a frame in between, even though the steady
    // overlay is still set to 1.
    highlight->SetEnabled(false);
    EXPECT_FALSE(limb->outline);
    EXPECT_FLOAT_EQ(limb->overlayAmount, 0);
}

TEST_F(RenderSystemTest, ScreenshotGoesWithTheFirstFrameAtItsTime) {
    // The later one is scheduled first, so the result must follow the times and not the order of
    // the calls. Frames end at 0.02, 0.04 and 0.06 s: the first passes 0.01, the second nothing,
    // the third 0.05.
    system.ScheduleScreenshot(0.05, "late.png");
    system.ScheduleScreenshot(0.01, "early.png");
    world.StepFrame(0.02);
    EXPECT_EQ(system.drawList().screenshotPath, "early.png");
    world.StepFrame(0.02);
    // The path belongs to one frame only; had it stayed, the same picture would be written again.
    EXPECT_EQ(system.drawList().screenshotPath, "");
    world.StepFrame(0.02);
    EXPECT_EQ(system.drawList().screenshotPath, "late.png");
    EXPECT_FALSE(system.HasPendingScreenshots());
}

TEST(RenderSystemScreenshots, OneNeverDueIsReportedWhenTheRunEnds) {
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    {
        // The inner block ends the world before the sink is removed, because the warning comes
        // when the world is torn down. The fixture's world would outlive the test body, so this
        // test makes its own.
        World world;
        world.System<RenderSystem>().ScheduleScreenshot(30, "never.png");
        world.StepFrame(0.02);
    }
    // The sink captures a local vector by reference, so it is removed before an ASSERT could leave
    // the function early.
    Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("never.png was not written"), std::string::npos) << warnings[0];
}

TEST_F(RenderSystemTest, CanvasCommandsReachTheBackendOnceAndVisibleLayersOnly) {
    system.canvas().DrawImage({0, 0, 10, 10}, {});
    system.canvas().SetLayer(CanvasLayer::Popup);
    system.canvas().DrawText({0, 0, 100, 100}, "hello", {});
    // The text was recorded while its layer was visible, so hiding applies when the frame is drawn
    // and not when the command is given.
    system.canvas().SetLayerVisible(CanvasLayer::Popup, false);
    world.StepFrame();
    EXPECT_EQ(backend.lastFrame().canvasImages, 1);
    EXPECT_EQ(backend.lastFrame().canvasTexts, 0);
    world.StepFrame();
    // Commands last for one frame; whoever wants the image to stay has to draw it again each time.
    EXPECT_EQ(backend.lastFrame().canvasImages, 0);
}

TEST_F(RenderSystemTest, DynamicBodiesAreDrawnBetweenTheirLastTwoSteps) {
    auto material = Material::Create(Color::White());
    // Both in front of the camera, so neither is left out of view while it falls.
    GameObject* falling = world.CreateGameObject("falling");
    falling->transform().SetPosition({0, 0, 5});
    falling->AddComponent<Rigidbody>();
    MeshRenderer* carried = AddMesh("carried", {0, 0, 5}, material, &falling->transform());
    GameObject* held = world.CreateGameObject("held");
    held->transform().SetPosition({1, 0, 5});
    // The kinematic body does not fall and serves as the control: its mesh must be drawn exactly
    // at its transform.
    held->AddComponent<Rigidbody>()->SetKinematic(true);
    MeshRenderer* still = AddMesh("still", {1, 0, 5}, material, &held->transform());

    // At 60 frames a second and 50 steps, a frame runs one physics step or none.
    float previousStep = 0;
    float currentStep = 0;
    bool sawBlend = false;
    for (int frame = 0; frame < 30; ++frame) {
        // After two frames 0.0333 s have passed, enough for one step of 0.02 s with 0.0133 s left
        // over. That remainder is why a drawn position can fall between two steps.
        world.StepFrame(1.0 / 60);
        const float now = falling->transform().position().y;
        // The transform moves only when a step has run, so a changed height marks a new step and
        // the old height becomes the upper bound.
        if (now != currentStep) {
            previousStep = currentStep;
            currentStep = now;
        }
        const FrameDrawList& list = system.drawList();
        ASSERT_EQ(list.opaque.size(), 2u);
        for (const MeshDraw& draw : list.opaque) {
            if (draw.model == still->transform().localToWorldMatrix())
                continue;
            // Falling makes y shrink, so the drawn height must lie at or below the previous step
            // and at or above the current one.
            const float y = draw.model[3][1];
            EXPECT_LE(y, previousStep + 1e-5f);
            EXPECT_GE(y, currentStep - 1e-5f);
            sawBlend |= y > currentStep + 1e-5f;
        }
    }
    // Drawing always at the latest step would also stay within the bounds, so at least one height
    // strictly above it must have been seen.
    EXPECT_TRUE(sawBlend);
    EXPECT_LT(carried->transform().position().y, 0);
}

TEST_F(RenderSystemTest, ADeformScalesTheMeshesBelowItInItsOwnAxesAndLeavesTheTransformsAlone) {
    // Far enough back to keep every mesh in view.
    cameraObject->transform().SetPosition({0, 0, -10});
    auto material = Material::Create(Color::White());
    GameObject* root = world.CreateGameObject("root");
    root->transform().SetPosition({2, 0, 5});
    root->transform().SetRotation(glm::angleAxis(Mathf::Pi / 2, Vec3(0, 1, 0)));  // its x is the world's -z
    auto* deform = root->AddComponent<DrawDeform>();
    MeshRenderer* limb = AddMesh("limb", {0, 0, 0}, material, &root->transform());
    // The local offset replaces the world position AddMesh has set. Turned with the root, (1, 2,
    // 0) becomes (0, 2, -1), which puts the limb at (2, 2, 4).
    limb->transform().SetLocalPosition({1, 2, 0});
    GameObject* inner = world.CreateGameObject("inner", &limb->transform());
    auto* innerDeform = inner->AddComponent<DrawDeform>();
    MeshRenderer* hat = AddMesh("hat", {0, 0, 0}, material, &inner->transform());
    hat->transform().SetLocalPosition({0, 1, 0});
    MeshRenderer* outside = AddMesh("outside", {0, 1, 5}, material);
    // Each its own mesh, to tell the draws apart.
    for (MeshRenderer* renderer : {limb, hat, outside})
        renderer->SetMesh(MeshGenerator::Box({1, 1, 1}));

    // Builds the list anew on each call, so a changed scale shows without stepping a frame. The
    // centre is the translation in the draw's matrix.
    auto drawnCentre = [&](const MeshRenderer* renderer) {
        for (const MeshDraw& draw : system.BuildDrawList().opaque) {
            if (draw.mesh == renderer->mesh().get())
                return Vec3(draw.model[3]);
        }
        ADD_FAILURE() << renderer->gameObject().name << " not drawn";
        return Vec3(0);
    };
    auto near = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-4f; };

    const Vec3 limbAt = limb->transform().position();  // (2, 2, 4)
    const Vec3 hatAt = hat->transform().position();
    EXPECT_TRUE(near(drawnCentre(limb), limbAt)) << "a scale of one draws as before";

    deform->scale = {2, 0.5f, 1};
    // The limb's offset (1, 2, 0) in the root's axes is scaled to (2, 1, 0). The root's x points
    // to the world's -z, so the result is (2, 0 + 1, 5 - 2) = (2, 1, 3).
    EXPECT_TRUE(near(drawnCentre(limb), {2, 1, 3})) << "twice as far along the root's x, half as high";
    EXPECT_TRUE(near(drawnCentre(outside), outside->transform().position()));
    // The nearest deform over a mesh is the one that draws it.
    innerDeform->scale = {1, 3, 1};
    // The hat sits one unit above the inner object, which becomes three. The outer deform is not
    // applied on top; otherwise the hat would land at (2, 2.5, 3).
    EXPECT_TRUE(near(drawnCentre(hat), limbAt + Vec3(0, 3, 0)));
    innerDeform->scale = {1, 1, 1};
    // A scale of one counts as no deform. The hat's offset from the root, (1, 3, 0), then takes
    // the outer scale and becomes (2, 1.5, 0).
    EXPECT_TRUE(near(drawnCentre(hat), {2, 1.5f, 3})) << "an idle inner deform leaves the outer one at work";

    // Compared exactly, because the deform must change the draws alone and never write to a
    // transform.
    EXPECT_EQ(limb->transform().position(), limbAt);
    EXPECT_EQ(hat->transform().position(), hatAt);
    EXPECT_EQ(root->transform().lossyScale(), Vec3(1, 1, 1));

    deform->SetEnabled(false);
    EXPECT_TRUE(near(drawnCentre(limb), limbAt));
}

TEST_F(RenderSystemTest, MeshesWhollyOutOfViewAreLeftOutAndAnyThatReachInAreKept) {
    // The camera looks along +Z with 60 degrees vertically at 720 x 1280: ten
    // units ahead it sees 3.25 units to either side. The box is one unit wide.
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 scale;
        float outlineWidth;  // 0: none
        bool drawn;
    };
    // The pairs lie close to the edge on purpose. At x 3.5 the box reaches in to 3.0, stretched to
    // four units at x 5 it also reaches 3.0, and at x 4 it stops at 3.5, outside. An outline of
    // 0.3 brings that last one to 3.2, inside 3.25. Upwards the view ends near 5.8, and the box at
    // y 7 starts at 6.5.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, 0, true},
        {"behind the camera", {0, 0, -5}, {1, 1, 1}, 0, false},
        {"beyond the far plane", {0, 0, 600}, {1, 1, 1}, 0, false},
        {"beside the view", {5, 0, 10}, {1, 1, 1}, 0, false},
        {"above the view", {0, 7, 10}, {1, 1, 1}, 0, false},
        {"across the side's edge", {3.5f, 0, 10}, {1, 1, 1}, 0, true},
        {"centred outside, stretched in", {5, 0, 10}, {4, 1, 1}, 0, true},
        {"just outside", {4, 0, 10}, {1, 1, 1}, 0, false},
        {"just outside, its outline in", {4, 0, 10}, {1, 1, 1}, 0.3f, true},
    };
    auto material = Material::Create(Color::White());
    auto glass = Material::Create(Color(1, 1, 1, 0.5f));
    glass->transparent = true;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::vector<GameObject*> objects;
        // Each case runs with an opaque and a transparent material, as the two kinds go to
        // separate lists and both must be culled.
        for (const auto& kind : {material, glass}) {
            MeshRenderer* renderer = AddMesh(item.name, item.position, kind);
            renderer->transform().SetLocalScale(item.scale);
            renderer->outline = item.outlineWidth > 0;
            renderer->outlineWidth = item.outlineWidth;
            objects.push_back(&renderer->gameObject());
        }
        const FrameDrawList& frame = system.BuildDrawList();
        EXPECT_EQ(frame.opaque.size(), item.drawn ? 1u : 0u);
        EXPECT_EQ(frame.transparentMeshes.size(), item.drawn ? 1u : 0u);
        // Switched off so that the next case starts with nothing else to draw.
        for (GameObject* object : objects)
            object->SetActive(false);
    }

    // Turned to face it, the camera sees what was behind it.
    AddMesh("behind", {0, 0, -5}, material);
    EXPECT_TRUE(system.BuildDrawList().opaque.empty());
    cameraObject->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(system.BuildDrawList().opaque.size(), 1u);
}

TEST_F(RenderSystemTest, ScreenResolutionScalesTheSceneAndKeepsTheNativeSize) {
    EXPECT_EQ(Screen::width(), 720);
    Screen::SetResolution(Screen::nativeWidth() / 2, Screen::nativeHeight() / 2, true);
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(Screen::nativeWidth(), 720);
    world.StepFrame();
    // 360 of 720 pixels gives 0.5. The scale reaches the draw list with the frame.
    EXPECT_FLOAT_EQ(system.drawList().resolutionScale, 0.5f);
    Screen::SetResolution(0, 640, true);  // refused
    // A width of zero leaves the earlier 360 x 640 in force.
    EXPECT_EQ(Screen::width(), 360);
    Screen::SetResolution(10, 10, true);  // no lower than a quarter
    // A quarter of the native 720 is 180, so the request for 10 is raised to that.
    EXPECT_EQ(Screen::width(), 180);
    // The interface keeps the whole surface.
    EXPECT_EQ(system.canvas().pixelSize(), Vec2(720, 1280));
}

TEST_F(RenderSystemTest, WithoutPicturesWantedNothingIsCollectedButTheCameraStillFitsTheScreen) {
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    AddMesh("box", {0, 0, 5}, Material::Create(Color::White()));
    system.canvas().DrawImage({0, 0, 10, 10}, {});
    backend.SetDrawableSize({1000, 500});
    system.SetPicturesWanted(false);
    system.ScheduleScreenshot(0, "headless.png");
    world.StepFrame();
    // Removed before the ASSERT below, which may return early while the sink still refers to the
    // local vector.
    Log::RemoveSink(sink);
    // The backend still gets its frame, only with nothing in it.
    EXPECT_EQ(backend.framesDrawn(), 1);
    EXPECT_EQ(backend.lastFrame().opaque, 0);
    EXPECT_EQ(backend.lastFrame().canvasImages, 0);
    // The camera follows the new 1000 x 500 surface even so, since game code may depend on its
    // aspect without a picture being drawn.
    EXPECT_FLOAT_EQ(camera->aspect, 2.0f);
    // The screenshot was due at once but there is no picture to write, so exactly one warning
    // names it.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("headless.png"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace engine
