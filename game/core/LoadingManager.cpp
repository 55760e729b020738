/*
 * Runs a scene load as a routine: LoadScene records the follow-up action and starts it, and
 * LoadRoutine polls the operation frame by frame, letting the scene activate once it is loaded far
 * enough and the ad wait is over. The finish event and the stored action come last, when
 * currentScene already names the new scene.
 */
#include "game/core/LoadingManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

void MoveLoadingBar(float target, float speed) {
    if (const auto& progress = GameLinks::Current().loadingProgress)
        progress(target, speed);
}

bool FirstOpenAdShown() {
    const auto& shown = GameLinks::Current().firstOpenAdShown;
    return shown && shown();
}

}  // namespace

void LoadingManager::LoadScene(SceneIndex type, std::function<void()> action, bool overrideNullAction) {
    if (action || overrideNullAction)
        _sceneLoadedSpecialAction[type] = std::move(action);
    MoveLoadingBar(0, 0);
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance())
        hub->OnStartLoadScene.Dispatch();
    StartRoutine(LoadRoutine(type));
}

engine::Routine LoadingManager::LoadRoutine(SceneIndex type) {
    co_await engine::WaitForSeconds{0.1f};
    auto operation = gameObject().world().scenes().LoadSceneAsync(static_cast<int>(type));
    if (!operation) {
        engine::Log::Error("LoadingManager: scene " + std::string(SceneIndexName(type)) +
                           " cannot be loaded");
        co_return;
    }
    operation->allowSceneActivation = false;
    float waitingForAoa = 0;
    while (!operation->isDone || (!FirstOpenAdShown() && GameManager::EnableAds())) {
        MoveLoadingBar(operation->progress, 0.15f);
        if (FirstOpenAdShown() || !GameManager::EnableAds()) {
            // A value above kMaxWaitForOpenAd ends the wait, so the scene may activate as soon as
            // progress reaches 0.9.
            waitingForAoa = 999;
        } else {
            // Counted from the start of loading: if loading takes 4 s, only about 2 s of waiting
            // remain.
            waitingForAoa += engine::Time::deltaTime();
        }
        if (operation->progress >= 0.9f && waitingForAoa > kMaxWaitForOpenAd)
            operation->allowSceneActivation = true;
        // Needed because the loop condition alone would keep going while an ad is still pending.
        if (operation->isDone)
            break;
        co_await engine::NextFrame{};
    }
    // Memory is released by the objects' own destruction; nothing to collect here.
    MoveLoadingBar(1, 2);
    // At speed 2 the bar needs at most 0.5 s to reach 1, so it can fill before the finish event.
    co_await engine::WaitForSeconds{0.5f};
    currentScene = type;
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance())
        hub->OnFinishLoadScene.Dispatch();
    if (auto stored = _sceneLoadedSpecialAction.find(type);
        stored != _sceneLoadedSpecialAction.end() && stored->second) {
        stored->second();
    }
}

}  // namespace game
