/*
 * Assembles the whole race scene in one call, run once per world. Layers, pictures and the play
 * screen's template are registered first, then the environment, the main camera with its brain,
 * the track and the scenery are made. The race controller comes after them because it is handed
 * what they produced: platforms, spawns, finish line, racer templates and virtual cameras. Linking
 * the race to the level flow is the last step.
 */
#include "game/colorrace/ColorRaceScene.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/VCamController.h"
#include "game/colorrace/ColorRaceFlow.h"
#include "game/colorrace/ColorRaceGameController.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/colorrace/ColorRacePlayScreen.h"
#include "game/colorrace/ColorRaceScenery.h"
#include "game/colorrace/ColorRaceTemplates.h"
#include "game/colorrace/ColorRaceTrack.h"
#include "game/colorrace/ColorSymbols.h"
#include "game/colorrace/TrackBuilder.h"

namespace game {

namespace {

constexpr float kCameraDamping = 0.5f;

// Makes a virtual camera that keeps a set distance and angle. No follow target is set here, so the
// camera has nothing to track until one is assigned.
engine::VirtualCamera* MakeFollowCamera(engine::World& world, const char* name,
                                        const ColorRaceTrack::Framing& framing, float yaw) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform().SetEulerAngles({framing.pitch, yaw, 0});
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    engine::FramingTransposer& body = camera->framingTransposer();
    body.cameraDistance = framing.distance;
    body.xDamping = body.yDamping = body.zDamping = kCameraDamping;
    // Aims 0.8 above the followed object's origin instead of at the origin itself.
    body.trackedObjectOffset = {0, 0.8f, 0};
    return camera;
}

// Makes a camera that holds an authored pose; its transposer is left untouched, unlike in
// MakeFollowCamera.
engine::VirtualCamera* MakeFixedCamera(engine::World& world, const char* name,
                                       const ColorRaceTrack::Overview& pose) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(pose.position);
    object->transform().SetEulerAngles({pose.pitch, pose.yaw, 0});
    return object->AddComponent<engine::VirtualCamera>();
}

// Sets the light direction, the fog range and the rim. BuildRaceScenery later fills in the sky,
// the sun's intensity and the fog color on the same environment, so the two must not overwrite
// each other's fields.
void SetUpEnvironment(engine::World& world) {
    engine::RenderEnvironment& environment = world.System<engine::RenderSystem>().environment();
    environment.sunDirection = glm::normalize(engine::Vec3(0.35f, -0.85f, 0.3f));
    environment.fog = true;
    environment.fogStart = 45;
    environment.fogEnd = 170;
    environment.rimStrength = 0.3f;
}

}  // namespace

void BuildColorRaceScene(engine::World& world) {
    ArenaLayers::Register();
    ColorSymbols::RegisterPictures();
    ColorRacePlayScreen::RegisterTemplate();
    SetUpEnvironment(world);
    // A reference to the installed track, not a copy: calling Install before this function ends
    // would change the track halfway through the build.
    const ColorRaceTrack& track = ColorRaceTrack::Current();

    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* mainCamera = cameraObject->AddComponent<engine::Camera>();
    // Well past the fog's end at 170, so geometry is fully fogged before the far plane cuts it
    // off.
    mainCamera->farClipPlane = 400;
    cameraObject->AddComponent<CameraJuice>()->camera = mainCamera;
    engine::CameraBrain& brain = world.System<engine::CameraBrain>();
    brain.SetOutputCamera(mainCamera);
    brain.defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1};
    world.CreateGameObject("VCamController")->AddComponent<VCamController>()->brain = &brain;

    BuiltTrack built = BuildTrack(world, track);
    BuildRaceScenery(world, track);

    engine::GameObject* controllerObject = world.CreateGameObject("ColorRaceGameController");
    auto* race = controllerObject->AddComponent<ColorRaceGameController>();
    race->platformController = built.platforms;
    race->playerTemplate = ColorRacePlayerTemplate();
    race->botTemplate = ColorRaceBotTemplate();
    race->playerSpawn = built.playerSpawn;
    race->botSpawns = built.botSpawns;
    race->finishLine = built.finishLine;
    // The two followers look in opposite directions along the track, yaw 0 and yaw 180; their
    // pitch and distance come from the track file.
    race->vCam = MakeFollowCamera(world, "RaceCamera", track.race, 0);
    race->closeVCam = MakeFollowCamera(world, "CloseCamera", track.close, 180);
    race->finishVCam = MakeFixedCamera(world, "FinishCamera", track.overview);
    // Switches off both followers, which leaves the finish camera as the one of the three not
    // disabled here.
    for (engine::VirtualCamera* camera : {race->vCam.Get(), race->closeVCam.Get()})
        camera->gameObject().SetActive(false);

    LinkColorRaceFlow();
}

}  // namespace game
