/*
 * Puts together the arena scene: render settings, camera, controller with its templates,
 * countdown, guide arrows and the developers' keys. No level is built here; the controller only
 * receives its parts, and the virtual cameras have no target until ArenaLevelBuilder::CreatePlayer
 * gives them one. The mode is installed along the way, so the level flow can reach the controller.
 * The keys go the other way round, closing popups and asking LevelFlow to start a level directly.
 */
#include "game/arena/ArenaScene.h"

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/ArenaMaterials.h"
#include "game/arena/CountDownTimer.h"
#include "game/arena/GameController.h"
#include "game/arena/GuideArrow.h"
#include "game/arena/templates/BombTemplate.h"
#include "game/arena/templates/CharacterTemplates.h"
#include "game/arena/templates/MapTemplates.h"
#include "game/core/AutoRotate.h"
#include "game/core/GameManager.h"
#include "game/arena/ArenaMode.h"
#include "game/flow/LevelFlow.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

// The two framings of the arena: the play camera high behind the player,
// the close-up low and near while no match runs. The close-up wins while
// it is active (higher priority).
constexpr float kPlayPitch = 52;
constexpr float kPlayDistance = 16;
constexpr float kClosePitch = 30;
constexpr float kCloseDistance = 9.5f;
constexpr float kCameraDamping = 0.5f;
constexpr float kCountDownSize = 360;

// Only the pitch is set on the object; the framing body keeps the followed target at the given
// distance along that view. Both cameras share the damping, so they trail the player alike.
engine::VirtualCamera* MakeVirtualCamera(engine::World& world, const char* name, float pitch, float distance,
                                         int priority) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform().SetEulerAngles({pitch, 0, 0});
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->priority = priority;
    engine::FramingTransposer& body = camera->framingTransposer();
    body.cameraDistance = distance;
    body.xDamping = body.yDamping = body.zDamping = kCameraDamping;
    // Aims 0.8 above the target's origin, so the body rather than the feet is framed.
    body.trackedObjectOffset = {0, 0.8f, 0};
    return camera;
}

void SetUpEnvironment(engine::World& world) {
    engine::RenderEnvironment& environment = world.System<engine::RenderSystem>().environment();
    environment.sunDirection = glm::normalize(engine::Vec3(0.3f, -0.85f, 0.4f));
    environment.fog = true;
    // Fog begins at 30, beyond both camera distances (16 and 9.5), so the player stays clear of
    // it, and it is full at 110, well before the far plane at 300 cuts anything off.
    environment.fogStart = 30;
    environment.fogEnd = 110;
    environment.rimStrength = 0.3f;
}

CountDownTimer* MakeCountDown(engine::World& world) {
    engine::GameObject* canvasObject = world.CreateGameObject("ArenaCanvas");
    canvasObject->AddComponent<engine::ui::RectTransform>();
    // Far below SdkOverlay's order of 1000, so full-screen ad cards cover the countdown.
    canvasObject->AddComponent<engine::ui::Canvas>()->sortingOrder = 5;
    engine::ui::Label* label = UiStyle::Title(canvasObject->transform(), "CountDown", "3", kCountDownSize,
                                              {kCountDownSize * 1.6f, kCountDownSize * 1.2f});
    // The box is 576 by 432 for a text size of 360, centred across the screen and placed above the
    // middle.
    label->rectTransform()->Place({0.5f, 0.74f}, {kCountDownSize * 1.6f, kCountDownSize * 1.2f});
    auto* timer = label->gameObject().AddComponent<CountDownTimer>();
    timer->text = label;
    // The timer sits on the label's own object, so it sleeps with the label until that object is
    // switched on.
    label->gameObject().SetActive(false);
    return timer;
}

// The first level's guide: a glowing arrow that spins over the safe
// platform, and one at the player's feet that points the way to it.
engine::Transform* MakeIndicator(engine::World& world) {
    // Both arrows hang from one root that starts inactive, so switching the root shows or hides
    // the whole guide.
    engine::GameObject* root = world.CreateGameObject("Indicator");
    engine::GameObject* arrow = world.CreateGameObject("Arrow", &root->transform());
    arrow->transform().SetLocalPosition({0, 2.6f, 0});
    // The cone's tip points up by default; half a turn about X makes it point down at the
    // platform.
    arrow->transform().SetLocalEulerAngles({180, 0, 0});
    auto glow = engine::Material::Create(engine::Color::FromBytes(255, 214, 51), "indicator");
    glow->emission = engine::Color::FromBytes(200, 150, 20);
    arrow->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Cone(0.6f, 1.2f, 12), glow);
    auto* spin = arrow->AddComponent<AutoRotate>();
    spin->axis = RotateAxis::Y;
    spin->speed = 120;

    engine::GameObject* way = world.CreateGameObject("WayArrow", &root->transform());
    way->AddComponent<GuideArrow>();
    // Shaft and head lie along the parent's Z axis, so GuideArrow's object can be turned as a
    // whole and the arrow swings about its origin.
    engine::GameObject* shaft = world.CreateGameObject("Shaft", &way->transform());
    shaft->transform().SetLocalPosition({0, 0, 1.1f});
    shaft->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Box({0.28f, 0.08f, 0.9f}), glow);
    engine::GameObject* head = world.CreateGameObject("Head", &way->transform());
    head->transform().SetLocalPosition({0, 0, 1.55f});
    head->transform().SetLocalEulerAngles({90, 0, 0});  // the cone's tip along the way
    head->AddComponent<engine::MeshRenderer>(engine::MeshGenerator::Cone(0.36f, 0.6f, 12), glow);
    root->SetActive(false);
    return &root->transform();
}

// The developers' keys that build a level without the level-flow screens.
class ArenaLevelKeys : public engine::Component {
public:
    void Update() override {
        GameController* controller = GameController::Existing();
        if (!controller)
            return;
        if (DebugKeys::Pressed("r"))
            Restart(controller->currentLevelType, 0);
        if (DebugKeys::Pressed("n"))
            Restart(LEVEL_TYPE::DEFAULT, 1);
        if (DebugKeys::Pressed("b"))
            Restart(NextBonus(controller->currentLevelType), 0);
    }

private:
    // Cycles BONUS, BONUS_FALL, BONUS_BOMB and back to BONUS; any other type, DEFAULT included,
    // enters at BONUS.
    static LEVEL_TYPE NextBonus(LEVEL_TYPE current) {
        switch (current) {
            case LEVEL_TYPE::BONUS:
                return LEVEL_TYPE::BONUS_FALL;
            case LEVEL_TYPE::BONUS_FALL:
                return LEVEL_TYPE::BONUS_BOMB;
            default:
                return LEVEL_TYPE::BONUS;
        }
    }

    // The user's saved level wins when there is a GameManager; otherwise the count kept here is
    // used. At level 5, "n" starts 6 while "r" and "b" start 5 again.
    void Restart(LEVEL_TYPE type, int levelStep) {
        GameManager* manager = GameManager::Existing();
        const int level = (manager ? manager->data.user.level : _level) + levelStep;
        _level = level;
        if (GUIManager* gui = GUIManager::Existing()) {
            while (UIPanel* popup = gui->GetTopPopup()) {
                popup->Close();
                // A popup that is still on top after Close would be found again for ever, so the
                // loop gives up on it and the level starts anyway.
                if (gui->GetTopPopup() == popup)
                    break;
            }
        }
        LevelFlow::StartLevelDirectly(level, type);
    }

    int _level = 1;
};

}  // namespace

void BuildArenaScene(engine::World& world) {
    ArenaLayers::Register();
    InstallArenaMode();
    SetUpEnvironment(world);

    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* mainCamera = cameraObject->AddComponent<engine::Camera>();
    mainCamera->farClipPlane = 300;
    cameraObject->AddComponent<CameraJuice>()->camera = mainCamera;
    engine::CameraBrain& brain = world.System<engine::CameraBrain>();
    // The brain drives this one real camera from whichever virtual camera is live, easing between
    // the two when that changes.
    brain.SetOutputCamera(mainCamera);
    brain.defaultBlend = {engine::CameraBlendStyle::EaseInOut, 1.2f};

    engine::GameObject* controllerObject = world.CreateGameObject("GameController");
    auto* controller = controllerObject->AddComponent<GameController>();
    controller->blankMat = ArenaMaterials::Blank();
    // The order of this list matters, as BuildArena picks from it by the value of the level's map
    // type.
    controller->mapTemplates = MapTemplates::All();
    controller->mapBonusFall = MapTemplates::BonusFall();
    controller->playerTemplate = PlayerTemplate();
    controller->botTemplate = BotTemplate();
    controller->countDownTimer = MakeCountDown(world);
    // These are bit masks, not layer numbers: 1 << 9 = 512 for the player and 1 << 10 = 1024 for
    // the bots, as the overlap queries take them.
    controller->playerLayer = ArenaLayers::kPlayerMask;
    controller->botLayer = ArenaLayers::kBotMask;
    controller->bombTemplate = BombTemplate();
    controller->indicator = MakeIndicator(world);
    controller->vCam = MakeVirtualCamera(world, "PlayCamera", kPlayPitch, kPlayDistance, 10);
    // Priority 11 beats 10, so switching this camera's object on or off is enough to move between
    // the close-up and the play view.
    controller->closeVCam = MakeVirtualCamera(world, "CloseCamera", kClosePitch, kCloseDistance, 11);

    world.CreateGameObject("ArenaLevelKeys")->AddComponent<ArenaLevelKeys>();
}

}  // namespace game
