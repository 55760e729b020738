/*
 * Assembles the challenge scene in one call: layers and the play screen's template, then the
 * output camera with its brain, then scenery, controller, cameras, course and flow. The controller
 * is the hub: it gets its cameras and player template here and its pieces, checkpoints and markers
 * from CourseBuilder, before the flow is installed on it. Without a current course the build stops
 * after the camera setup and leaves a world with no controller. No player is created here; only
 * the template for one is handed over.
 */
#include "game/challenge/ChallengeScene.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/SkinManager.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/VCamController.h"
#include "game/arena/templates/CharacterTemplates.h"
#include "game/challenge/ChallengeCourse.h"
#include "game/challenge/ChallengeFlow.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengePlayScreen.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/challenge/ChallengeScenery.h"
#include "game/challenge/CourseBuilder.h"

namespace game {

namespace {

constexpr float kCameraDamping = 0.5f;

// The camera starts inactive and gets no target here. Its pitch is the object's own rotation,
// while the transposer holds the distance and frames a point 0.8 above the tracked object's
// origin.
engine::VirtualCamera* MakeFollowCamera(engine::World& world, const char* name, float pitch, float distance) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform().SetEulerAngles({pitch, 0, 0});
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    engine::FramingTransposer& body = camera->framingTransposer();
    body.cameraDistance = distance;
    body.xDamping = body.yDamping = body.zDamping = kCameraDamping;
    body.trackedObjectOffset = {0, 0.8f, 0};
    object->SetActive(false);
    return camera;
}

// High behind the start, looking down the course while it is set up.
engine::VirtualCamera* MakeOverviewCamera(engine::World& world, const ChallengeCourse& course) {
    engine::GameObject* object = world.CreateGameObject("finishVCam");
    const float length = course.finish.z - course.playerSpawn.z;
    // The height grows with the course, to take in more of a longer one: with 100 between start
    // and finish the camera sits 14 + 8 = 22 above the start and 16 behind it. Unlike the follow
    // cameras it is not switched off.
    object->transform().SetPosition(course.playerSpawn + engine::Vec3(0, 14 + length * 0.08f, -16));
    object->transform().SetEulerAngles({32, 0, 0});
    return object->AddComponent<engine::VirtualCamera>();
}

engine::Template MakePlayerTemplate() {
    return SideModePlayerTemplate([](const SideModeCharacter& character) {
        auto* player = character.root->AddComponent<ChallengePlayer>();
        player->skinManager = character.skinManager;
        player->confettiFx = character.confetti;
        // Built from the same constant that CourseBuilder gives its slabs, so the hop test keeps
        // finding them if the layer changes; layer 0 gives the mask 1.
        player->platformLayerMask = engine::LayerMask(1u << CourseBuilder::kPlatformLayer);
    });
}

}  // namespace

void BuildChallengeScene(engine::World& world) {
    ArenaLayers::Register();
    ChallengePlayScreen::RegisterTemplate();

    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* mainCamera = cameraObject->AddComponent<engine::Camera>();
    mainCamera->farClipPlane = 400;
    cameraObject->AddComponent<CameraJuice>()->camera = mainCamera;
    engine::CameraBrain& brain = world.System<engine::CameraBrain>();
    brain.SetOutputCamera(mainCamera);
    brain.defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1};
    world.CreateGameObject("VCamController")->AddComponent<VCamController>()->brain = &brain;

    const ChallengeCourse* course = ChallengeCourse::Current();
    if (!course) {
        engine::Log::Error("Challenge: no course to build");
        return;
    }
    ChallengeScenery::Build(world, *course);

    auto* controller =
        world.CreateGameObject("ChallengeGameController")->AddComponent<ChallengeGameController>();
    controller->vCam = MakeFollowCamera(world, "vCam", 38, 13);
    controller->closeVCam = MakeFollowCamera(world, "closeVCam", 16, 6.5f);
    controller->finishVCam = MakeOverviewCamera(world, *course);
    controller->playerTemplate = MakePlayerTemplate();
    CourseBuilder::Build(world, *course, *controller);
    ChallengeFlow::Install(*controller);
}

}  // namespace game
