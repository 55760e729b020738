#include "game/boot/GameBoot.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/services/ServiceLinks.h"
#include "game/ui/GUIManager.h"

namespace game {

namespace {

void BuildBareScene(engine::World& world, const char* name) {
    engine::GameObject* camera = world.CreateGameObject(std::string(name) + " Camera");
    camera->AddComponent<engine::Camera>();
}

void LinkPanelsAndAudio(GameLinks& links) {
    links.initPanels = [] {
        if (GUIManager* manager = GUIManager::Instance()) manager->Init();
    };
    links.playMusic = [](const std::string& track, float delay, float delayStartFadeOut) {
        if (AudioAssistant* audio = AudioAssistant::instance.Get()) audio->PlayMusic(track, delay, delayStartFadeOut);
    };
}

}  // namespace

SceneFactories& Scenes() {
    static SceneFactories factories;
    return factories;
}

void BuildSplashScene(engine::World& world) {
    BuildBareScene(world, "Splash");
    // The managers outlive every scene load; GameManager's start-up carries on from here.
    for (auto* manager : {world.CreateGameObject("EventGlobalManager"), world.CreateGameObject("AudioAssistant"),
                          world.CreateGameObject("GameManager")}) {
        world.DontDestroyOnLoad(manager);
    }
    world.Find("EventGlobalManager")->AddComponent<EventGlobalManager>();
    world.Find("AudioAssistant")->AddComponent<AudioAssistant>();
    world.Find("GameManager")->AddComponent<GameManager>();
}

std::optional<std::string> BootGame(engine::World& world) {
    GameLinks& links = GameLinks::Current();
    LinkServices(links);
    LinkPanelsAndAudio(links);

    SceneFactories& factories = Scenes();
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
    scenes.Register(static_cast<int>(SceneIndex::Gameplay), "Gameplay", sceneOrBare(factories.gameplay, "Gameplay"));
    scenes.Register(static_cast<int>(SceneIndex::ColorRace), "ColorRace",
                    sceneOrBare(factories.colorRace, "ColorRace"));
    scenes.Register(static_cast<int>(SceneIndex::Challenge), "Challenge",
                    sceneOrBare(factories.challenge, "Challenge"));
    return std::nullopt;
}

}  // namespace game
