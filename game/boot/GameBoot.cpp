#include "game/boot/GameBoot.h"

#include <cstdlib>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsLinks.h"
#include "game/arena/ArenaContent.h"
#include "game/arena/ArenaScene.h"
#include "game/arena/Player.h"
#include "game/challenge/ChallengeCourse.h"
#include "game/challenge/ChallengeScene.h"
#include "game/audio/AudioAssistant.h"
#include "game/colorrace/ColorRaceScene.h"
#include "game/colorrace/ColorRaceTrack.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/core/LoadingManager.h"
#include "game/meta/PopupShop.h"
#include "game/meta/ShopConfig.h"
#include "game/meta/PopupDailyReward.h"
#include "game/meta/PopupRecords.h"
#include "game/meta/PopupRoulette.h"
#include "game/meta/RewardPopups.h"
#include "game/meta/OnlineGift.h"
#include "game/meta/ShopReward.h"
#include "game/screens/ComingSoonScene.h"
#include "game/screens/LevelEndScreens.h"
#include "game/screens/LevelFlowLinks.h"
#include "game/screens/MainScreen.h"
#include "game/services/GameServices.h"
#include "game/services/ServiceLinks.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiPalette.h"

namespace game {

namespace {

void BuildBareScene(engine::World& world, const char* name) {
    engine::GameObject* camera = world.CreateGameObject(std::string(name) + " Camera");
    camera->AddComponent<engine::Camera>();
}

// The attribution SDK's key is a secret of the studio's account: it comes from
// the environment of the build that ships, never from the code or the log.
void LinkAttributionKey(GameLinks& links) {
    links.initServices = [startServices = links.initServices] {
        if (GameServices* services = GameServices::Instance()) {
            if (const char* key = std::getenv("KNOCK_ATTRIBUTION_DEV_KEY"))
                services->attributionDevKey = key;
        }
        if (startServices)
            startServices();
    };
}

void LinkPanelsAndAudio(GameLinks& links) {
    links.initPanels = [] {
        if (GUIManager* manager = GUIManager::Instance())
            manager->Init();
    };
    links.loadingProgress = [](float target, float speed) {
        GUIManager* manager = GUIManager::Existing();
        if (UILoading* loading = manager ? manager->loadingUi.Get() : nullptr)
            loading->Progress(target, speed);
    };
    links.playMusic = [](const std::string& track, float delay, float delayStartFadeOut) {
        if (AudioAssistant* audio = AudioAssistant::instance.Get())
            audio->PlayMusic(track, delay, delayStartFadeOut);
    };
    AudioAssistant::whereThePlayerIs = [] {
        MusicTracks::Moment moment;
        if (const LoadingManager* loading = LoadingManager::Existing())
            moment.scene = loading->currentScene;
        const MainScreen* screen = MainScreen::Instance();
        moment.mainScreen = screen && screen->gameObject().activeInHierarchy();
        if (const auto& levelType = GameLinks::Current().currentLevelType)
            moment.levelType = levelType();
        return moment;
    };
}

// The level flow: main screen, modes, play screen, settings and rate; the
// arena as the "Gameplay" scene, the course as the "Challenge" scene and the
// color race as "ColorRace"; side modes that are not built yet get their
// coming-soon scene.
void LinkLevelFlowAndModes(GameLinks& links, SceneFactories& factories) {
    LinkLevelFlow(links);
    if (!factories.gameplay)
        factories.gameplay = BuildArenaScene;
    if (!factories.challenge)
        factories.challenge = BuildChallengeScene;
    if (!factories.colorRace)
        factories.colorRace = BuildColorRaceScene;
    for (auto [factory, scene] : {std::pair{&factories.colorRace, SceneIndex::ColorRace},
                                  std::pair{&factories.challenge, SceneIndex::Challenge}}) {
        if (!*factory)
            *factory = [scene = scene](engine::World& target) { BuildComingSoonScene(target, scene); };
    }
}

// Advertising: the consent step and the ad manager's start, the first-open
// ad the loading screen waits for, the test build's ads switch (wrapping the
// remote one, so after LinkServices), the overlay the test ad SDKs draw on,
// and the ad notices' templates.
void LinkAdvertising(GameLinks& links) {
    LinkAds(links);
}

// The screens that end a level (victory, defeat, unlock progress, trophies)
// and the kill rank; a missing or malformed leaderboard curve stops the start.
std::optional<std::string> LinkLevelEnd() {
    return RegisterLevelEndScreens();
}

// The shop: its pages (a missing or malformed file stops the start), its
// template with the item pictures, the main screen's SHOP button, and the
// player's turn to show its back while the backpack page is open.
std::optional<std::string> LinkShop() {
    ShopConfig::ReadResult pages = ShopConfig::Load();
    if (!pages.config)
        return pages.error->Message();
    ShopConfig::Install(std::move(*pages.config));
    PopupShop::RegisterTemplate();
    MainScreen::entryPoints.openShop = [] { PopupShop::Show(); };
    PopupShop::setBackpackPreview = [](bool preview) {
        if (Player* player = Player::Instance.Get())
            player->SetBackpackPreview(preview);
    };
    return std::nullopt;
}

// The prize wheel and the daily reward, opened from the main screen, and the
// online gift, paid on the main screen's reward panel; a missing or
// malformed daily prizes file stops the start.
std::optional<std::string> LinkRewards() {
    if (auto problem = RegisterRewardPopups())
        return problem;
    MainScreen::entryPoints.openRoulette = [] { PopupRoulette::Show(); };
    MainScreen::entryPoints.openDailyReward = [] { PopupDailyReward::Show(); };
    PopupRecords::RegisterTemplate();
    MainScreen::entryPoints.openRecords = [] { PopupRecords::Show(); };
    MainScreen::entryPoints.showGiftReward = [](int money, std::function<void()> onClaim) {
        if (MainScreen* screen = MainScreen::Instance(); screen && screen->reward)
            OnlineGift::Show(*screen->reward, money, std::move(onClaim));
    };
    return std::nullopt;
}

}  // namespace

SceneFactories& Scenes() {
    static SceneFactories factories;
    return factories;
}

namespace {
[[maybe_unused]] const bool kFactoriesReset = engine::ProcessState::Register([] { Scenes() = {}; });
}  // namespace

void BuildSplashScene(engine::World& world) {
    // The frames before the loading screen keep the window's launch color.
    engine::GameObject* camera = world.CreateGameObject("Splash Camera");
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearMode = engine::Camera::ClearMode::SolidColor;
    view->backgroundColor = UiPalette::Backdrop;
    // The managers outlive every scene load; GameManager's start-up carries on from here.
    for (auto* manager : {world.CreateGameObject("EventGlobalManager"),
                          world.CreateGameObject("AudioAssistant"), world.CreateGameObject("GameManager")}) {
        world.DontDestroyOnLoad(manager);
    }
    world.Find("EventGlobalManager")->AddComponent<EventGlobalManager>();
    world.Find("AudioAssistant")->AddComponent<AudioAssistant>();
    world.Find("GameManager")->AddComponent<GameManager>();
}

std::optional<std::string> BootGame(engine::World& world) {
    return BootGame(world, ChallengeCourse::Load());
}

std::optional<std::string> BootGame(engine::World& world, ChallengeCourse::ReadResult course) {
    GameLinks& links = GameLinks::Current();
    LinkServices(links);
    LinkAttributionKey(links);
    LinkPanelsAndAudio(links);
    LinkAdvertising(links);

    SceneFactories& factories = Scenes();
    LinkLevelFlowAndModes(links, factories);
    if (auto problem = LinkLevelEnd())
        return problem;
    if (auto problem = LinkShop())
        return problem;
    if (auto problem = LinkRewards())
        return problem;
    // A theme naming scenery or stickers the arena lacks stops the start.
    if (auto problem = CheckArenaContent(ShippedContent::Get()))
        return problem->Message();
    // So does a challenge course that cannot be played through.
    if (!course.course)
        return course.error->Message();
    ChallengeCourse::Install(std::move(*course.course));
    // A race track, color or symbol the race cannot play stops the start too.
    if (auto problem = CheckColorRaceContent(ShippedContent::Get()))
        return problem->Message();
    auto sceneOrBare = [](const std::function<void(engine::World&)>& factory, const char* name) {
        return [factory, name](engine::World& target) {
            if (factory) {
                factory(target);
            } else {
                BuildBareScene(target, name);
            }
        };
    };
    auto& scenes = world.scenes();
    scenes.Register(static_cast<int>(SceneIndex::Splash), "Splash", BuildSplashScene);
    scenes.Register(static_cast<int>(SceneIndex::Gameplay), "Gameplay",
                    sceneOrBare(factories.gameplay, "Gameplay"));
    scenes.Register(static_cast<int>(SceneIndex::ColorRace), "ColorRace",
                    sceneOrBare(factories.colorRace, "ColorRace"));
    scenes.Register(static_cast<int>(SceneIndex::Challenge), "Challenge",
                    sceneOrBare(factories.challenge, "Challenge"));
    return std::nullopt;
}

}  // namespace game
